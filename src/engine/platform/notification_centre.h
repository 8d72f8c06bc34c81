#pragma once

#include <string>
#include <vector>

#include "engine/async/promise.h"
#include "engine/platform/date_time.h"

namespace perch {

// The device's notifications as a calendar sees them: named requests for a local date and time,
// and an authorisation. On a desktop, being able to show them is all the authorisation there is.
class NotificationCentre {
public:
  enum class Status { NotDetermined, Denied, Authorized };
  static constexpr int SOUND = 2;
  static constexpr int ALERT = 4;

  struct Request {
    std::string Identifier;
    std::string Title;
    std::string Body;
    std::string Icon;
    DateTime Date;
  };

  static Promise<bool> RequestAuthorisation(int options);
  static Promise<Status> GetSettings();
  static Promise<bool> Add(const Request& request);
  static void RemovePending(const std::vector<std::string>& identifiers);
  static void RemoveAllPending();
};

}  // namespace perch
