#include "engine/platform/session_bus.h"

#include <fmt/format.h>
#include <systemd/sd-bus.h>

#include <sstream>

namespace perch {
namespace {

constexpr const char* SERVICE = "org.freedesktop.Notifications";
constexpr const char* OBJECT = "/org/freedesktop/Notifications";

sd_bus* OpenUserBus() {
  sd_bus* bus = nullptr;
  return sd_bus_open_user(&bus) >= 0 ? bus : nullptr;
}

}  // namespace

SessionBus::SessionBus() : _bus(OpenUserBus(), sd_bus_flush_close_unref) {}

std::optional<std::string> SessionBus::Show(const NotificationRequest& request,
                                            const std::string& picture) {
  sd_bus_error error{};
  sd_bus_message* reply = nullptr;
  sd_bus_call_method(_bus.get(), SERVICE, OBJECT, SERVICE, "Notify", &error, &reply,
                     "susssasa{sv}i", "Perch", 0u, request.Icon.c_str(), request.Title.c_str(),
                     request.Body.c_str(), 0, 2, "desktop-entry", "s", "perch", "image-path", "s",
                     picture.c_str(), -1);

  // Only the id says that something was shown. Every other outcome, be it an error of any name, a
  // service that died on the way or a call that timed out, leaves the alert to be tried again.
  std::optional<std::string> receipt;
  if (uint32_t id = 0; reply && sd_bus_message_read(reply, "u", &id) > 0) {
    // The number means something only to this very service, in this very session.
    receipt = fmt::format("{} {} {}", BusId(), sd_bus_message_get_sender(reply), id);
  }
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  return receipt;
}

void SessionBus::Close(const std::string& receipt) {
  std::string bus, service;
  uint32_t id = 0;
  if (!(std::istringstream(receipt) >> bus >> service >> id) || bus != BusId()) return;
  sd_bus_call_method_async(_bus.get(), nullptr, service.c_str(), OBJECT, SERVICE,
                           "CloseNotification", nullptr, nullptr, "u", id);
}

int SessionBus::Descriptor() const { return sd_bus_get_fd(_bus.get()); }

bool SessionBus::Drain() {
  int result = 1;
  while (result > 0) result = sd_bus_process(_bus.get(), nullptr);
  return result == 0 && sd_bus_is_open(_bus.get()) > 0;
}

std::string SessionBus::BusId() {
  // Asking for our own name waits until the connection is made, and only then is the id known.
  const char* name = nullptr;
  sd_id128_t id{};
  sd_bus_get_unique_name(_bus.get(), &name);
  sd_bus_get_bus_id(_bus.get(), &id);
  return fmt::format("{:x}-{:x}", id.qwords[0], id.qwords[1]);
}

}  // namespace perch
