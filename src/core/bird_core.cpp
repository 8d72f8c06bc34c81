#include "core/bird_core.h"

#include "core/save/save_load.h"
#include "core/time/game_clock.h"
#include "engine/app.h"
#include "engine/log.h"
#include "mind/bird_memory.h"
#include "services/local_weather.h"

namespace perch {
namespace {

SimpleTime LocalTimeOfDay(const DateTime& instant) {
  const DateTime local = instant.ToLocalTime();
  return {local.Hour(), local.Minute()};
}

// A service that has lost track of the day, or of the sun, sends times that would turn the bird's
// days and nights about, so the times saved before are better than these. The point's time is the
// start of its day where the place is; the sun rises within that day (which a change of the clocks
// may make 25 hours long), and sets after that, within the next 24 hours.
bool HasSunTimesOfItsDay(const DataPoint& day) {
  if (!day.SunriseTimeUnix || !day.SunsetTimeUnix) return false;
  constexpr int64_t HOUR = 3600, DAY = 24 * HOUR;
  const int64_t sunrise = *day.SunriseTimeUnix, sunset = *day.SunsetTimeUnix;
  const bool risesThatDay = sunrise > day.TimeUnix && sunrise < day.TimeUnix + DAY + HOUR;
  return risesThatDay && sunset > sunrise && sunset < sunrise + DAY;
}

}  // namespace

BirdCore& BirdCore::Get() { return App::Current().Get<BirdCore>(); }

BirdMemory& BirdCore::EnsureMemory() {
  if (Memory) return *Memory;
  GameClock::LoadDebugHours();
  const auto memory = std::make_shared<BirdMemory>();
  memory->Remember();
  SetMemory(memory);
  memory->Remember();
  return *memory;
}

void BirdCore::SetMemory(std::shared_ptr<BirdMemory> memory) {
  if (_coreComponentsLoaded && Memory) return;
  Memory = std::move(memory);
  Memory->StartNewVisit();
}

void BirdCore::SubscribeWeatherListener(IWeatherListener& listener) {
  _weatherListeners.Add(listener);
  const Forecast* recent = _localWeather ? _localWeather->GetRecentForecast() : nullptr;
  if (recent) listener.WeatherUpdated(Forecast(*recent));
}

void BirdCore::UnsubscribeWeatherListener(IWeatherListener& listener) {
  _weatherListeners.Remove(listener);
}

void BirdCore::SubscribeSettingsListener(ISettingsListener& listener) {
  _settingsListeners.Add(listener);
}

void BirdCore::UnsubscribeSettingsListener(ISettingsListener& listener) {
  _settingsListeners.Remove(listener);
}

void BirdCore::SubscribeRestartListener(IRestartListener& listener) {
  _restartListeners.Add(listener);
}

void BirdCore::UnsubscribeRestartListener(IRestartListener& listener) {
  _restartListeners.Remove(listener);
}

void BirdCore::WeatherUpdated(const Forecast& forecast) {
  const DataPoint* today = forecast.Today();
  if (!today) {
    Log::Warning("The forecast has no daily point, so the sun times stay as they were");
  } else if (HasSunTimesOfItsDay(*today)) {
    SaveLoad::SaveSunriseTime(LocalTimeOfDay(*today->SunriseDateTime()));
    SaveLoad::SaveSunsetTime(LocalTimeOfDay(*today->SunsetDateTime()));
  } else if (today->SunriseTimeUnix || today->SunsetTimeUnix) {
    Log::Warning("The forecast lacks a sun time or has one of another day, so the saved ones stay");
  }
  _weatherListeners.Broadcast(&IWeatherListener::WeatherUpdated, forecast);
}

void BirdCore::SettingsUpdated() {
  _settingsListeners.Broadcast(&ISettingsListener::SettingsUpdated);
}

void BirdCore::Restart() { _restartListeners.Broadcast(&IRestartListener::OnRestart); }

}  // namespace perch
