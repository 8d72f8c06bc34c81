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
  } else if (today->SunriseDateTime() && today->SunsetDateTime()) {
    SaveLoad::SaveSunriseTime(LocalTimeOfDay(*today->SunriseDateTime()));
    SaveLoad::SaveSunsetTime(LocalTimeOfDay(*today->SunsetDateTime()));
  }
  _weatherListeners.Broadcast(&IWeatherListener::WeatherUpdated, forecast);
}

void BirdCore::SettingsUpdated() {
  _settingsListeners.Broadcast(&ISettingsListener::SettingsUpdated);
}

void BirdCore::Restart() { _restartListeners.Broadcast(&IRestartListener::OnRestart); }

}  // namespace perch
