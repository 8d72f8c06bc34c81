#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/notifier.h"

namespace perch {

// Where the game and its companion program meet: a file for each pending notification, and one for
// each that is showing. Every change is a rename or a removal, so either side may be killed at any
// moment, and removing a file is how one side wins it from the other. Writes throw on failure.
// Only files of the game's own names are read or removed, and never through a link.
class AlertFolder {
public:
  explicit AlertFolder(const std::filesystem::path& saveFolder);

  const std::filesystem::path& PendingFolder() const { return _pending; }

  void Put(const NotificationRequest& request) const;
  // False if it was not there.
  bool Take(const std::string& id) const;
  void TakeAll() const;
  // Soonest first.
  std::vector<NotificationRequest> Pending() const;

  // A receipt is whatever is needed to take a notification off the desktop again.
  void KeepReceipt(const std::string& id, const std::string& receipt) const;
  // All of them, or else the one for that id if there is one.
  std::vector<std::string> TakeReceipts(const std::string& onlyId = "") const;

  // Held by the one companion of this folder, until its process ends if need be.
  class Watch {
  public:
    explicit Watch(const AlertFolder& folder);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    explicit operator bool() const { return _held; }

  private:
    int _descriptor;
    bool _held;
  };

private:
  std::optional<OpenFolder> OpenRoot(bool create) const;
  std::optional<OpenFolder> Open(const std::filesystem::path& folder, bool create) const;
  static std::vector<std::string> AlertsIn(const std::optional<OpenFolder>& folder);
  void Write(const std::filesystem::path& folder, const std::string& id,
             const std::string& content) const;

  std::filesystem::path _root;
  std::filesystem::path _pending;
  std::filesystem::path _shown;
};

}  // namespace perch
