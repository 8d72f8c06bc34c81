#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/notifier.h"

struct sd_bus;

namespace perch {

// The desktop's notification service, reached over the session bus.
class SessionBus {
public:
  SessionBus();
  explicit operator bool() const { return _bus != nullptr; }

  // Waits for the service's answer, for as long as the bus lets a call wait. Gives a receipt for
  // Close once the service has answered with the notification's id, and nothing otherwise, in
  // which case nothing counts as shown. `picture` is a file for an icon that the desktop's theme
  // may lack.
  std::optional<std::string> Show(const NotificationRequest& request, const std::string& picture);
  void Close(const std::string& receipt);

  // For waiting on. When it is ready, Drain says whether the session is still there.
  int Descriptor() const;
  bool Drain();

private:
  std::string BusId();

  std::unique_ptr<sd_bus, sd_bus* (*)(sd_bus*)> _bus;
};

}  // namespace perch
