/*
 * Puts on the hour and the weather through the services' debug switches, and then the moon; a sky
 * with no phase leaves the moon alone.
 */
#include "modes/staged_sky.h"

#include "core/bird_core.h"
#include "core/time/day_time_core.h"
#include "core/time/moon.h"
#include "engine/scene/world.h"
#include "services/local_weather.h"

namespace perch {

void StagedSky::Show() const {
  BirdCore::Get().GetDayTimeCore().DebugSetDayTime(day);
  ShowWeather(weather);
  if (moon) Find<Moon>(true)->SetToAestheticMoon(*moon);
}

void StagedSky::ShowWeather(WeatherType weather) {
  LocalWeather& service = BirdCore::Get().GetLocalWeather();
  switch (weather) {
    case WeatherType::Raining: return service.DebugToggleRain();
    case WeatherType::Snowing: return service.DebugToggleSnow();
    case WeatherType::Cloudy: return service.DebugToggleCloudy();
    // Clear sky comes here, and so does a type with no case of its own.
    default: return service.DebugToggleClearSky();
  }
}

}  // namespace perch
