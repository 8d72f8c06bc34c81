#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace perch {

struct NotificationRequest {
  std::string Id;
  int64_t DueUnixSeconds = 0;
  std::string Title;
  std::string Body;
  std::string Icon;
};

// The device's local notifications. This class is itself the null backend, which shows none.
class Notifier {
public:
  virtual ~Notifier() = default;

  virtual bool Available() { return false; }
  // Shows it once when it is due, also if the game has ended by then. It takes the place of a
  // pending one with the same id. One that is due already is not shown.
  virtual void Schedule(const NotificationRequest&) {}
  virtual void Unschedule(const std::string& /*id*/) {}
  virtual void UnscheduleAll() {}
  // These take away notifications that are showing.
  virtual void Cancel(const std::string& /*id*/) {}
  virtual void CancelAll() {}
};

// Leaves the requests in the save folder, and starts the companion program that shows them.
std::unique_ptr<Notifier> MakeDesktopNotifier(const std::filesystem::path& saveFolder);

}  // namespace perch
