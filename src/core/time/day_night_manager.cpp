/*
 * Compares the device's time with the saved sunrise and sunset, all as minutes of the day. The
 * IsDayTime without arguments gathers the three times, and the other decides from its arguments
 * alone.
 */
#include "core/time/day_night_manager.h"

#include "core/save/save_load.h"
#include "engine/platform/clock.h"

namespace perch {

SimpleTime DayNightManager::GetTimeOfDay() {
  const DateTime now = Clock::Now();
  return {now.Hour(), now.Minute()};
}

SimpleTime DayNightManager::GetLastSavedSunriseTime() { return SaveLoad::GetLastSunriseTime(); }

SimpleTime DayNightManager::GetLastSavedSunsetTime() { return SaveLoad::GetLastSunsetTime(); }

bool DayNightManager::IsDayTime() {
  return IsDayTime(GetTimeOfDay(), GetLastSavedSunriseTime(), GetLastSavedSunsetTime());
}

bool DayNightManager::IsDayTime(SimpleTime now, SimpleTime sunrise, SimpleTime sunset) {
  const bool afterSunrise = now.MinutesOfDay() > sunrise.MinutesOfDay();
  const bool beforeSunset = now.MinutesOfDay() < sunset.MinutesOfDay();
  const bool acrossMidnight = sunset.MinutesOfDay() < sunrise.MinutesOfDay();
  // With sunrise at 20:00 and sunset at 4:00, 23:00 passes the first test and 2:00 the second, so
  // either is enough. Equal times make it night all day.
  return acrossMidnight ? afterSunrise || beforeSunset : afterSunrise && beforeSunset;
}

}  // namespace perch
