#pragma once

#include "core/time/simple_time.h"

namespace perch {

// Tells day from night by the device's clock and the last known sunrise and sunset.
class DayNightManager {
public:
  static constexpr int DEFAULT_SUNRISE_HOUR = 6;
  static constexpr int DEFAULT_SUNRISE_MINUTE = 0;
  static constexpr int DEFAULT_SUNSET_HOUR = 19;
  static constexpr int DEFAULT_SUNSET_MINUTE = 30;

  static SimpleTime GetTimeOfDay();
  static SimpleTime GetLastSavedSunriseTime();
  static SimpleTime GetLastSavedSunsetTime();

  static bool IsDayTime();
  // The minutes of sunrise and sunset count as night. When the sunset is the earlier of the two,
  // the day runs across midnight.
  static bool IsDayTime(SimpleTime now, SimpleTime sunrise, SimpleTime sunset);
};

}  // namespace perch
