/*
 * Passes named requests on to the app's Notifier and answers with promises that are already
 * resolved. Authorisation is just the notifier's availability, asked anew on each call.
 */
#include "engine/platform/notification_centre.h"

#include "engine/app.h"
#include "engine/platform/notifier.h"

namespace perch {
namespace {

Notifier& Device() { return App::Current().Get<Notifier>(); }

}  // namespace

Promise<bool> NotificationCentre::RequestAuthorisation(int options) {
  // Alerts must be among the options: SOUND alone (2) gives false, while both (6) give whatever
  // the notifier's availability is.
  return Promise<bool>::Resolved((options & ALERT) && Device().Available());
}

Promise<NotificationCentre::Status> NotificationCentre::GetSettings() {
  return Promise<Status>::Resolved(Device().Available() ? Status::Authorized : Status::Denied);
}

Promise<bool> NotificationCentre::Add(const Request& request) {
  Device().Schedule({request.Identifier, request.Date.ToUnixSeconds(), request.Title, request.Body,
                     request.Icon});
  return Promise<bool>::Resolved(Device().Available());
}

void NotificationCentre::RemovePending(const std::vector<std::string>& identifiers) {
  for (const std::string& identifier : identifiers) Device().Unschedule(identifier);
}

void NotificationCentre::RemoveAllPending() { Device().UnscheduleAll(); }

}  // namespace perch
