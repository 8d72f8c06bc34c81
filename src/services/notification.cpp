/*
 * Names an alert by its type and its unpadded date, so two of one type within a minute share a
 * name.
 */
#include "services/notification.h"

#include <fmt/format.h>

namespace perch {

std::string Notification::MakeIdentifier(ActionType type, const DateTime& date) {
  return fmt::format("{}_{}_{}_{}_{}_{}", ToString(type), date.Hour(), date.Minute(), date.Day(),
                     date.Month(), date.Year());
}

}  // namespace perch
