/*
 * Keeps alerts as files in two folders under the save folder: pending for requests still to be
 * shown, shown for the receipts of those that were. Put and KeepReceipt write through Write, and
 * the other methods list, read and remove. A file's name is made from the id, so the same id leads
 * to the same file in each folder. Watch holds a lock on the folder above both.
 */
#include "engine/platform/alert_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

namespace perch {
namespace {

namespace fs = std::filesystem;

constexpr const char* PREFIX = "alert-";

// Written in hexadecimal, no id can lead out of the folder.
std::string FileName(const std::string& id) {
  std::string name = PREFIX;
  // Each byte gives two digits, so "ab" becomes alert-6162. IsAlert relies on the even count.
  for (const unsigned char c : id) name += fmt::format("{:02x}", c);
  return name;
}

// Only these are the game's: anything else in the folder is left as it is.
bool IsAlert(std::string_view name) {
  if (!name.starts_with(PREFIX)) return false;
  name.remove_prefix(std::string_view(PREFIX).size());
  return name.size() % 2 == 0 && name.find_first_not_of("0123456789abcdef") == name.npos;
}

}  // namespace

AlertFolder::AlertFolder(const fs::path& saveFolder)
    : _root(saveFolder / "Alerts"), _pending(_root / "pending"), _shown(_root / "shown") {}

// A missing or unusable folder comes back as nullopt: readers then find nothing, while Write
// throws.
std::optional<OpenFolder> AlertFolder::OpenRoot(bool create) const {
  try {
    return OpenFolder(_root.parent_path()).Open(_root.filename(), create);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::optional<OpenFolder> AlertFolder::Open(const fs::path& folder, bool create) const {
  const std::optional<OpenFolder> root = OpenRoot(create);
  return root ? root->Open(folder.filename(), create) : std::nullopt;
}

// With no folder the list is empty, so the callers' loops never touch the empty optional.
std::vector<std::string> AlertFolder::AlertsIn(const std::optional<OpenFolder>& folder) {
  std::vector<std::string> names = folder ? folder->Names() : std::vector<std::string>();
  std::erase_if(names, [](const std::string& name) { return !IsAlert(name); });
  return names;
}

void AlertFolder::Put(const NotificationRequest& request) const {
  // Five fields, each ended by a zero byte: due time, id, title, body, icon. Pending reads them in
  // this order, so the two must change together.
  Write(_pending, request.Id,
        fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}{0}", '\0', request.DueUnixSeconds, request.Id,
                    request.Title, request.Body, request.Icon));
}

bool AlertFolder::Take(const std::string& id) const {
  const std::optional<OpenFolder> pending = Open(_pending, false);
  return pending && pending->Remove(FileName(id));
}

void AlertFolder::TakeAll() const {
  // Opened without creating, so taking alerts never makes the folders.
  const std::optional<OpenFolder> pending = Open(_pending, false);
  for (const std::string& name : AlertsIn(pending)) pending->Remove(name);
}

std::vector<NotificationRequest> AlertFolder::Pending() const {
  std::vector<NotificationRequest> pending;
  const std::optional<OpenFolder> folder = Open(_pending, false);
  for (const std::string& name : AlertsIn(folder)) {
    const std::optional<std::string> content = folder->Read(name);
    if (!content) continue;
    std::istringstream in(*content);
    NotificationRequest request;
    (in >> request.DueUnixSeconds).ignore();
    for (std::string* text : {&request.Id, &request.Title, &request.Body, &request.Icon}) {
      std::getline(in, *text, '\0');
    }
    // A file cut short runs out before its last zero byte, which leaves the stream not good. The
    // name must also match the id inside, or Take would look for another file.
    if (in.good() && name == FileName(request.Id)) pending.push_back(request);
  }
  std::ranges::sort(pending, {}, &NotificationRequest::DueUnixSeconds);
  return pending;
}

void AlertFolder::KeepReceipt(const std::string& id, const std::string& receipt) const {
  Write(_shown, id, receipt);
}

std::vector<std::string> AlertFolder::TakeReceipts(const std::string& onlyId) const {
  std::vector<std::string> receipts;
  const std::optional<OpenFolder> shown = Open(_shown, false);
  for (const std::string& name : AlertsIn(shown)) {
    if (!onlyId.empty() && name != FileName(onlyId)) continue;
    const std::optional<std::string> content = shown->Read(name);
    // A receipt is handed out only once its file is removed, so that it is not taken twice.
    if (!content || !shown->Remove(name)) continue;
    // Only the first line counts; without a line break that is the whole content.
    receipts.push_back(content->substr(0, content->find('\n')));
  }
  return receipts;
}

void AlertFolder::Write(const fs::path& folder, const std::string& id,
                        const std::string& content) const {
  // Writing creates the folders as needed. The draft's name carries the process id, so two
  // processes do not share one.
  const std::optional<OpenFolder> root = OpenRoot(true);
  const std::optional<OpenFolder> into = root ? root->Open(folder.filename(), true) : std::nullopt;
  if (!into) throw std::runtime_error("Could not write to " + folder.string());
  // The draft waits outside the folder, so that no one reads it half written.
  root->Write(fmt::format("draft-{}", getpid()), content, *into, FileName(id));
}

// The lock is tried without waiting: if another holder has it, or the folder does not exist, _held
// is false. Close-on-exec keeps the lock from passing to programs started meanwhile.
AlertFolder::Watch::Watch(const AlertFolder& folder)
    : _descriptor(open(folder._root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)),
      _held(_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {}

AlertFolder::Watch::~Watch() {
  // Closing the descriptor also gives up the lock.
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace perch
