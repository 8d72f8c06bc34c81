#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace perch {

// The folder where the game keeps what it saves, and whole-file reads and writes.
class Files {
public:
  // A game that was given no folder gets a temporary one, which goes when the game does.
  static std::filesystem::path SaveFolder();
  static void UseSaveFolder(const std::filesystem::path& folder);
  // "perch" under the user's data folder. Throws std::runtime_error when there is no such folder.
  static std::filesystem::path DefaultSaveFolder();

  static std::optional<std::string> Read(const std::filesystem::path& file);
  // Whatever happens, even a power cut, the file holds its old content or all of the new. Missing
  // folders are created. Throws std::runtime_error.
  static void WriteSafely(const std::filesystem::path& file, std::string_view bytes);
  // A file that is already gone is fine; any other failure is logged.
  static void Remove(const std::filesystem::path& file);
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
