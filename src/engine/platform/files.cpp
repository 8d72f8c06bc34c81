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
  int failingFlushes = 0;
};

[[noreturn]] void Fail(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

// Where the folder lies inside the save folder, or nothing when it lies outside.
std::optional<fs::path> InSaveFolder(const fs::path& folder) {
  if (!App::Exists()) return std::nullopt;
  const fs::path& save = App::Current().Get<SaveFolderState>().folder;
  if (save.empty()) return std::nullopt;
  fs::path whole = fs::absolute(save).lexically_normal();
  if (!whole.has_filename()) whole = whole.parent_path();
  const fs::path inner = folder.lexically_relative(whole);
  if (inner.empty() || *inner.begin() == "..") return std::nullopt;
  return inner == "." ? fs::path() : inner;
}

// A folder in the save folder is the game's own: it is reached from the save folder, one name at a
// time and never through a link, and made if asked. Only the save folder's own path may lead
// through links, as may that of a folder outside it.
OpenFolder Reach(const fs::path& folder, bool create) {
  fs::path whole = fs::absolute(folder).lexically_normal();
  if (!whole.has_filename()) whole = whole.parent_path();
  const std::optional<fs::path> inner = InSaveFolder(whole);
  if (!inner) {
    std::error_code reportedByTheWrite;
    if (create) fs::create_directories(whole, reportedByTheWrite);
    return OpenFolder(whole);
  }
  std::optional<OpenFolder> reached;
  reached.emplace(Files::SaveFolder());
  for (const fs::path& name : *inner) {
    std::optional<OpenFolder> next = reached->OpenOwn(name, create);
    if (!next) Fail(ENOENT, "There is no folder " + (reached->Path() / name).string());
    reached.emplace(std::move(*next));
  }
  return std::move(*reached);
}

// The file's folder, which may be given as nothing for the working folder, and its name.
std::pair<OpenFolder, std::string> Split(const fs::path& file, bool create) {
  const fs::path whole = fs::absolute(file).lexically_normal();
  return {Reach(whole.parent_path(), create), whole.filename().string()};
}

// The bytes of a regular file. One of more than `most` bytes is refused before any is read, or
// else only its head of that many bytes is read; and one that grows meanwhile is treated alike.
std::optional<Files::Head> ReadAtMost(int descriptor, size_t most, bool head) {
  struct stat status{};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const uintmax_t size = status.st_size;
  if (size > most && !head) return std::nullopt;
  std::string bytes;
  bytes.reserve(std::min<uintmax_t>(status.st_size, most));
  char buffer[65536];
  while (bytes.size() < most || !head) {
    const ssize_t count = read(descriptor, buffer,
                               head ? std::min(sizeof buffer, most - bytes.size()) : sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    bytes.append(buffer, count);
    if (bytes.size() > most) {
      if (!head) return std::nullopt;
      bytes.resize(most);
    }
  }
  // A file that grew while it was read is as large as what was read of it.
  const uintmax_t whole = std::max<uintmax_t>(size, bytes.size());
  return Files::Head{std::move(bytes), whole};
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

std::optional<std::string> Files::Read(const fs::path& file, size_t most) {
  try {
    const auto [folder, name] = Split(file, false);
    return folder.Read(name, most);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::optional<Files::Head> Files::ReadHead(const fs::path& file, size_t bytes) {
  try {
    const auto [folder, name] = Split(file, false);
    return folder.ReadHead(name, bytes);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

void Files::WriteSafely(const fs::path& file, std::string_view bytes) {
  const auto [folder, name] = Split(file, true);
  folder.Write(name + ".part", bytes, folder, name);
}

void Files::Rename(const fs::path& file, const std::string& name) {
  const auto [folder, from] = Split(file, false);
  folder.Rename(from, name);
}

void Files::Remove(const fs::path& file) {
  try {
    const auto [folder, name] = Split(file, false);
    folder.Remove(name);
  } catch (const std::system_error& error) {
    if (error.code() != std::errc::no_such_file_or_directory) {
      Log::Warning("Cannot delete {}: {}", file.string(), error.what());
    }
  } catch (const std::runtime_error& error) {
    Log::Warning("Cannot delete {}: {}", file.string(), error.what());
  }
}

OpenFolder Files::Folder(const fs::path& folder, bool create) { return Reach(folder, create); }

void Files::FailFolderFlushes(int error) {
  App::Current().Get<SaveFolderState>().failingFlushes = error;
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
  if (create && mkdirat(_descriptor, name.c_str(), 0755) == 0) {
    // A folder that is not yet on the disk would take what is written in it along when it goes.
    try {
      Flush();
    } catch (const std::runtime_error& error) {
      Log::Warning("{}", error.what());
      unlinkat(_descriptor, name.c_str(), AT_REMOVEDIR);
      return std::nullopt;
    }
  }
  const int descriptor =
      openat(_descriptor, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  return OpenFolder(_path / name, descriptor);
}

std::optional<OpenFolder> OpenFolder::OpenOwn(const std::string& name, bool create) const {
  struct stat status{};
  const auto stands = [&](const std::string& at) {
    return fstatat(_descriptor, at.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  };
  if (stands(name) && !S_ISDIR(status.st_mode)) {
    std::string aside;
    for (int number = 1; aside.empty() || stands(aside); ++number) {
      aside = name + ".aside-" + std::to_string(number);
    }
    Rename(name, aside);
    Log::Warning("{} was no folder of the game's, and is kept as {}; a new folder takes its place",
                 (_path / name).string(), aside);
    create = true;
  }
  return Open(name, create);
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

std::optional<std::string> OpenFolder::Read(const std::string& name, size_t most) const {
  std::optional<Files::Head> whole = ReadBytes(name, most, false);
  return whole ? std::optional(std::move(whole->Bytes)) : std::nullopt;
}

std::optional<Files::Head> OpenFolder::ReadHead(const std::string& name, size_t bytes) const {
  return ReadBytes(name, bytes, true);
}

std::optional<Files::Head> OpenFolder::ReadBytes(const std::string& name, size_t most,
                                                 bool head) const {
  // Opening a pipe without waiting for its other end, and then looking at what was opened, is the
  // only order in which nothing can block.
  const int descriptor =
      openat(_descriptor, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::optional<Files::Head> bytes;
  try {
    bytes = ReadAtMost(descriptor, most, head);
  } catch (const std::bad_alloc&) {
    Log::Warning("There is no memory to read {}", (_path / name).string());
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
  if (unlinkat(_descriptor, name.c_str(), 0) != 0) {
    if (errno != ENOENT) {
      Log::Warning("Cannot delete {}: {}", (_path / name).string(), strerror(errno));
    }
    return false;
  }
  try {
    Flush();
  } catch (const std::runtime_error& error) {
    Log::Warning("{} may come back after a power cut: {}", (_path / name).string(), error.what());
  }
  return true;
}

// A rename or removal only survives a power cut once its folder has been flushed. A file system
// that cannot flush a folder at all says EINVAL, and keeps its folders as well as it can anyway.
void OpenFolder::Flush() const {
  int error = App::Exists() ? App::Current().Get<SaveFolderState>().failingFlushes : 0;
  if (error == 0 && fsync(_descriptor) != 0 && errno != EINVAL) error = errno;
  if (error != 0) Fail(error, "Cannot flush the folder " + _path.string());
}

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
