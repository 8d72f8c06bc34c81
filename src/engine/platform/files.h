#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace perch {

class OpenFolder;

// The folder where the game keeps what it saves, and whole-file reads and writes.
//
// A file in the save folder is reached through the save folder itself: each folder on the way there
// is the game's own, and a link or a file in the place of one is never followed, but set aside
// under a new name and logged, and a new folder made in its place. Only the save folder's own path
// may lead through links, since the player chose it.
class Files {
public:
  // A game that was given no folder gets a temporary one, which goes when the game does.
  static std::filesystem::path SaveFolder();
  static void UseSaveFolder(const std::filesystem::path& folder);
  // "perch" under the user's data folder. Throws std::runtime_error when there is no such folder.
  static std::filesystem::path DefaultSaveFolder();

  // The bytes of a regular file of no more than `most` bytes. Nothing for anything else, be it
  // missing, larger, a link, a pipe or a device, and nothing is ever waited for. A larger file is
  // not read at all.
  static std::optional<std::string> Read(const std::filesystem::path& file, size_t most = SIZE_MAX);
  // As Read, but only the first bytes of a file of any size, and the size of the whole.
  struct Head {
    std::string Bytes;
    uintmax_t Size = 0;
  };
  static std::optional<Head> ReadHead(const std::filesystem::path& file, size_t bytes);
  // Whatever happens, even a power cut, the file holds its old content or all of the new. The
  // draft is always a new, plain file, whatever stood at its name. Missing folders are created.
  // Throws std::runtime_error.
  static void WriteSafely(const std::filesystem::path& file, std::string_view bytes);
  // Gives the file another name in its folder, and flushes the folder so that the change survives
  // a power cut. Throws std::runtime_error.
  static void Rename(const std::filesystem::path& file, const std::string& name);
  // A file that is already gone is fine; any other failure is logged.
  static void Remove(const std::filesystem::path& file);
  // The folder, reached as the files above are, and made if asked. Throws std::runtime_error.
  static OpenFolder Folder(const std::filesystem::path& folder, bool create);
  // Whether the path, once every link in it has been followed, leads into the folder.
  static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);

  // For tests: every flush of a folder fails with that error number, until it is given 0.
  static void FailFolderFlushes(int error);
};

// A folder held by its descriptor. Whatever is done through it happens in that very folder, and
// never through a link that stands in the place of one of its files or folders.
class OpenFolder {
public:
  // The folder's own path may lead through links. Throws std::runtime_error when it cannot be
  // opened.
  explicit OpenFolder(const std::filesystem::path& folder);
  ~OpenFolder();
  OpenFolder(OpenFolder&& other) noexcept;
  OpenFolder& operator=(OpenFolder&&) = delete;
  OpenFolder(const OpenFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

  // A folder in this one, created and flushed into this one if asked. Nothing when it is missing,
  // or is a link or no folder.
  std::optional<OpenFolder> Open(const std::string& name, bool create) const;
  // As Open, for a folder of the game's own. Whatever else stands at its name, be it a link or a
  // file, is set aside under a new name and logged, and a new folder made. Throws
  // std::runtime_error when that cannot be renamed.
  std::optional<OpenFolder> OpenOwn(const std::string& name, bool create) const;
  std::vector<std::string> Names() const;
  // As Files::Read.
  std::optional<std::string> Read(const std::string& name, size_t most = SIZE_MAX) const;
  std::optional<Files::Head> ReadHead(const std::string& name, size_t bytes) const;
  // Writes the bytes to a new, plain file under the draft's name, flushes them to the disk and
  // then gives that file its name in the other folder, which is flushed in turn. Throws
  // std::runtime_error, and leaves no draft.
  void Write(const std::string& draft, std::string_view bytes, const OpenFolder& into,
             const std::string& name) const;
  // As Files::Rename.
  void Rename(const std::string& from, const std::string& to) const;
  // False when there was nothing of that name. A folder is never removed. The removal is flushed,
  // and a failure to flush it is logged.
  bool Remove(const std::string& name) const;
  // Makes the renames and removals so far survive a power cut. Throws std::runtime_error.
  void Flush() const;

private:
  OpenFolder(std::filesystem::path path, int descriptor);
  std::optional<Files::Head> ReadBytes(const std::string& name, size_t most, bool head) const;

  std::filesystem::path _path;
  int _descriptor;
};

// Keeps other games out of a folder, for as long as this object or its process lives.
class FolderLock {
public:
  // Creates the folder. Throws std::runtime_error when it cannot be written or is already locked.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  int _descriptor;
};

// A new, empty folder that is removed with all that is in it when this object goes.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

private:
  std::filesystem::path _path;
};

}  // namespace perch
