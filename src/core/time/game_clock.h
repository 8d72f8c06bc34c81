#pragma once

#include "engine/platform/date_time.h"

namespace perch {

// The clock of the bird's days: visits, greetings, plans and fruit. It is the device's local time
// plus the hours that a developer has added. Day and night follow the plain Clock instead.
class GameClock {
public:
  static DateTime Now();

  static int DebugHoursToAdd();
  // For this run only; SaveLoad::SetDebugHours makes it last.
  static void SetDebugHoursToAdd(int hours);
  // Takes the hours from the store.
  static void LoadDebugHours();
};

}  // namespace perch
