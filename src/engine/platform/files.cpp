#include "engine/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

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

// The file's folder, which may be given as nothing for the working folder, and its name.
std::pair<OpenFolder, std::string> Split(const fs::path& file) {
  return {OpenFolder(fs::absolute(file).parent_path()), file.filename().string()};
}

// Says why a folder that does not exist cannot be made: something on its way that exists is not a
// folder, or is a link that leads nowhere.
void RefuseWhatStandsInTheWay(const fs::path& folder) {
  const std::string cannot = "Cannot make the save folder " + folder.string() + ": ";
  for (fs::path step = folder; step.has_relative_path(); step = step.parent_path()) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(step, error);
    if (fs::is_symlink(status) && !fs::exists(step, error)) {
      throw std::runtime_error(cannot + step.string() + " is a link to " +
                               fs::read_symlink(step, error).string() + ", which is not there.");
    }
    if (fs::exists(status) && !fs::is_directory(fs::status(step, error))) {
      throw std::runtime_error(cannot + step.string() + " is not a folder.");
    }
  }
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
  try {
    const auto [folder, name] = Split(file);
    return folder.Read(name);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

void Files::WriteSafely(const fs::path& file, std::string_view bytes) {
  std::error_code reportedByTheWrite;
  fs::create_directories(fs::absolute(file).parent_path(), reportedByTheWrite);
  const auto [folder, name] = Split(file);
  folder.Write(name + ".part", bytes, folder, name);
}

void Files::Rename(const fs::path& file, const std::string& name) {
  const auto [folder, from] = Split(file);
  folder.Rename(from, name);
}

void Files::Remove(const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
  if (error) Log::Warning("Cannot delete {}: {}", file.string(), error.message());
}

bool Files::IsInside(const fs::path& path, const fs::path& folder) {
  const auto resolved = [](const fs::path& path) {
    std::error_code unresolved;
    fs::path whole = fs::weakly_canonical(fs::absolute(path), unresolved).lexically_normal();
    return whole.has_filename() ? whole : whole.parent_path();
  };
  const fs::path inner = resolved(path), outer = resolved(folder);
  return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

OpenFolder::OpenFolder(fs::path path, int descriptor)
    : _path(std::move(path)), _descriptor(descriptor) {}

OpenFolder::OpenFolder(const fs::path& folder)
    : OpenFolder(folder, open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (_descriptor < 0) Fail(errno, "Cannot open the folder " + folder.string());
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}

OpenFolder::~OpenFolder() {
  if (_descriptor >= 0) close(_descriptor);
}

std::optional<OpenFolder> OpenFolder::Open(const std::string& name, bool create) const {
  if (create) mkdirat(_descriptor, name.c_str(), 0755);
  const int descriptor =
      openat(_descriptor, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  return OpenFolder(_path / name, descriptor);
}

std::vector<std::string> OpenFolder::Names() const {
  std::vector<std::string> names;
  const int descriptor = fcntl(_descriptor, F_DUPFD_CLOEXEC, 0);
  DIR* listing = descriptor >= 0 ? fdopendir(descriptor) : nullptr;
  if (!listing) {
    if (descriptor >= 0) close(descriptor);
    return names;
  }
  rewinddir(listing);
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(listing);
  return names;
}

std::optional<std::string> OpenFolder::Read(const std::string& name) const {
  // Opening a pipe without waiting for its other end, and then looking at what was opened, is the
  // only order in which nothing can block.
  const int descriptor =
      openat(_descriptor, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat status{};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    bytes.emplace();
    char buffer[65536];
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) != 0;) {
      if (count > 0) {
        bytes->append(buffer, count);
      } else if (errno != EINTR) {
        bytes.reset();
        break;
      }
    }
  }
  close(descriptor);
  return bytes;
}

void OpenFolder::Write(const std::string& draft, std::string_view bytes, const OpenFolder& into,
                       const std::string& name) const {
  // Whatever stands at the draft's name is the game's own leftover or was planted there: either
  // way it goes, and the draft is made anew.
  unlinkat(_descriptor, draft.c_str(), 0);
  const int descriptor = openat(_descriptor, draft.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0) Fail(errno, "Cannot write " + (into._path / name).string());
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
  if (error == 0 && renameat(_descriptor, draft.c_str(), into._descriptor, name.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    unlinkat(_descriptor, draft.c_str(), 0);
    Fail(error, "Cannot write " + (into._path / name).string());
  }
  into.Flush();
}

void OpenFolder::Rename(const std::string& from, const std::string& to) const {
  if (renameat(_descriptor, from.c_str(), _descriptor, to.c_str()) != 0) {
    Fail(errno, "Cannot rename " + (_path / from).string() + " to " + to);
  }
  Flush();
}

bool OpenFolder::Remove(const std::string& name) const {
  if (unlinkat(_descriptor, name.c_str(), 0) == 0) return true;
  if (errno != ENOENT)
    Log::Warning("Cannot delete {}: {}", (_path / name).string(), strerror(errno));
  return false;
}

// A rename only survives a power cut once its folder has been flushed.
void OpenFolder::Flush() const { fsync(_descriptor); }

FolderLock::FolderLock(const fs::path& folder) {
  const std::string unwritable = "Cannot write to the save folder " + folder.string();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error == std::errc::file_exists) RefuseWhatStandsInTheWay(folder);
  if (error) Fail(error.value(), unwritable);
  if (access(folder.c_str(), W_OK) != 0) Fail(errno, unwritable);
  // Only a plain file can be the lock of a game. Anything else in its place was put there.
  const fs::path lock = folder / "lock";
  struct stat status{};
  if (lstat(lock.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && unlink(lock.c_str()) != 0 &&
      S_ISDIR(status.st_mode)) {
    throw std::runtime_error(
        "The save folder " + folder.string() +
        " holds a folder named lock, where the game keeps a file of that name.");
  }
  _descriptor = open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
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
