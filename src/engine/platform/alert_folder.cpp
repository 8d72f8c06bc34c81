#include "engine/platform/alert_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace perch {
namespace {

namespace fs = std::filesystem;

// Written in hexadecimal, no id can lead out of the folder.
std::string FileName(const std::string& id) {
  std::string name = "alert-";
  for (const unsigned char c : id) name += fmt::format("{:02x}", c);
  return name;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::error_code missing;
  return {fs::directory_iterator(folder, missing), fs::directory_iterator()};
}

}  // namespace

AlertFolder::AlertFolder(const fs::path& saveFolder)
    : _root(saveFolder / "Alerts"), _pending(_root / "pending"), _shown(_root / "shown") {}

void AlertFolder::Put(const NotificationRequest& request) const {
  Write(_pending, request.Id,
        fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}{0}", '\0', request.DueUnixSeconds, request.Id,
                    request.Title, request.Body, request.Icon));
}

bool AlertFolder::Take(const std::string& id) const {
  std::error_code error;
  return fs::remove(_pending / FileName(id), error);
}

void AlertFolder::TakeAll() const {
  std::error_code error;
  for (const fs::path& file : FilesIn(_pending)) fs::remove(file, error);
}

std::vector<NotificationRequest> AlertFolder::Pending() const {
  std::vector<NotificationRequest> pending;
  for (const fs::path& file : FilesIn(_pending)) {
    std::ifstream in(file, std::ios::binary);
    NotificationRequest request;
    (in >> request.DueUnixSeconds).ignore();
    for (std::string* text : {&request.Id, &request.Title, &request.Body, &request.Icon}) {
      std::getline(in, *text, '\0');
    }
    if (in.good() && file.filename() == FileName(request.Id)) pending.push_back(request);
  }
  std::ranges::sort(pending, {}, &NotificationRequest::DueUnixSeconds);
  return pending;
}

void AlertFolder::KeepReceipt(const std::string& id, const std::string& receipt) const {
  Write(_shown, id, receipt);
}

std::vector<std::string> AlertFolder::TakeReceipts(const std::string& onlyId) const {
  std::vector<std::string> receipts;
  std::error_code error;
  for (const fs::path& file : FilesIn(_shown)) {
    if (!onlyId.empty() && file.filename() != FileName(onlyId)) continue;
    std::getline(std::ifstream(file), receipts.emplace_back());
    fs::remove(file, error);
  }
  return receipts;
}

void AlertFolder::Write(const fs::path& folder, const std::string& id,
                        const std::string& content) const {
  fs::create_directories(folder);
  const fs::path draft = _root / fmt::format("draft-{}", getpid());
  std::ofstream out(draft, std::ios::binary);
  out << content;
  out.close();
  if (!out) throw std::runtime_error("Could not write " + draft.string());
  fs::rename(draft, folder / FileName(id));
}

AlertFolder::Watch::Watch(const AlertFolder& folder)
    : _descriptor(open(folder._root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      _held(_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {}

AlertFolder::Watch::~Watch() {
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace perch
