#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/app.h"
#include "engine/log.h"

namespace perch {
namespace {

namespace fs = std::filesystem;

struct SaveFolderState {
  fs::path folder;
  std::optional<TemporaryFolder> temporary;
};

[[noreturn]] void Fail(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

// Gives 0 once the bytes are on the disk, else the error number.
int WriteThrough(const fs::path& file, std::string_view bytes) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return errno;
  int error = 0;
  while (!bytes.empty() && error == 0) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(written);
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (error == 0 && fsync(descriptor) != 0) error = errno;
  close(descriptor);
  return error;
}

// A rename only survives a power cut once its folder has been flushed.
void FlushFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

fs::path Files::SaveFolder() {
  auto& state = App::Current().Get<SaveFolderState>();
  if (state.folder.empty()) state.folder = state.temporary.emplace().Path();
  return state.folder;
}

void Files::UseSaveFolder(const fs::path& folder) {
  App::Current().Get<SaveFolderState>().folder = folder;
}

std::optional<std::string> Files::Read(const fs::path& file) {
  std::error_code unreadable;
  std::ifstream stream(file, std::ios::binary);
  if (!stream || !fs::is_regular_file(file, unreadable)) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void Files::WriteSafely(const fs::path& file, std::string_view bytes) {
  const fs::path folder = fs::absolute(file).parent_path();
  std::error_code reportedByTheWrite;
  fs::create_directories(folder, reportedByTheWrite);
  const fs::path draft = fs::path(file) += ".part";
  int error = WriteThrough(draft, bytes);
  if (error == 0 && rename(draft.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(draft.c_str());
    Fail(error, "Cannot write " + file.string());
  }
  FlushFolder(folder);
}

void Files::Remove(const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
  if (error) Log::Warning("Cannot delete {}: {}", file.string(), error.message());
}

FolderLock::FolderLock(const fs::path& folder) {
  const std::string unwritable = "Cannot write to the save folder " + folder.string();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail(error.value(), unwritable);
  if (access(folder.c_str(), W_OK) != 0) Fail(errno, unwritable);
  _descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_descriptor < 0) Fail(errno, unwritable);
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    close(_descriptor);
    if (reason != EWOULDBLOCK) Fail(reason, unwritable);
    throw std::runtime_error("Another game is already using the save folder " + folder.string());
  }
}

FolderLock::~FolderLock() { close(_descriptor); }

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "perch-XXXXXX";
  if (!mkdtemp(name.data())) Fail(errno, "Cannot create a temporary folder");
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace perch
