#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "mind/bird_action.h"

namespace perch {

// A planned action and when its alert is due, on the game clock.
struct Notification {
  BirdAction Action;
  DateTime ScheduledDate;

  // The name under which an alert is stored, as in "Drawing_9_5_7_3_2021".
  static std::string MakeIdentifier(ActionType type, const DateTime& date);
};

}  // namespace perch
