#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace perch {

// The folder where the game keeps what it saves, and whole-file reads and writes.
class Files {
public:
  // A game that was given no folder gets a temporary one, which goes when the game does.
  static std::filesystem::path SaveFolder();
  static void UseSaveFolder(const std::filesystem::path& folder);
  // "perch" under the user's data folder. Throws std::runtime_error when there is no such folder.
  static std::filesystem::path DefaultSaveFolder();

  // The bytes of a regular file. Nothing for anything else, be it missing, a link, a pipe or a
  // device, and nothing is ever waited for.
  static std::optional<std::string> Read(const std::filesystem::path& file);
  // Whatever happens, even a power cut, the file holds its old content or all of the new. The
  // draft is always a new, plain file, whatever stood at its name. Missing folders are created.
  // Throws std::runtime_error.
  static void WriteSafely(const std::filesystem::path& file, std::string_view bytes);
  // Gives the file another name in its folder, and flushes the folder so that the change survives
  // a power cut. Throws std::runtime_error.
  static void Rename(const std::filesystem::path& file, const std::string& name);
  // A file that is already gone is fine; any other failure is logged.
  static void Remove(const std::filesystem::path& file);
  // Whether the path, once every link in it has been followed, leads into the folder.
  static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);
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

  // A folder in this one, created if asked. Nothing when it is missing, or is a link or no folder.
  std::optional<OpenFolder> Open(const std::string& name, bool create) const;
  std::vector<std::string> Names() const;
  // As Files::Read.
  std::optional<std::string> Read(const std::string& name) const;
  // Writes the bytes to a new, plain file under the draft's name, flushes them to the disk and
  // then gives that file its name in the other folder, which is flushed in turn. Throws
  // std::runtime_error, and leaves no draft.
  void Write(const std::string& draft, std::string_view bytes, const OpenFolder& into,
             const std::string& name) const;
  // As Files::Rename.
  void Rename(const std::string& from, const std::string& to) const;
  // False when there was nothing of that name. A folder is never removed.
  bool Remove(const std::string& name) const;
  // Makes the renames and removals so far survive a power cut.
  void Flush() const;

private:
  OpenFolder(std::filesystem::path path, int descriptor);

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
