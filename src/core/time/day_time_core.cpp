/*
 * Holds the current day or night state and passes changes on to the listeners. The timer in Update
 * and each new forecast lead to the same check, which compares a fresh answer from DayNightManager
 * with the state held here. Init must run first, to set that state and subscribe to the weather.
 */
#include "core/time/day_time_core.h"

#include "core/bird_core.h"
#include "core/time/day_night_manager.h"
#include "core/time/game_clock.h"
#include "engine/time.h"

namespace perch {
namespace {

constexpr float UPDATE_INTERVAL = 60;

}  // namespace

void DayTimeCore::Init() {
  _daytime = DayNightManager::IsDayTime();
  BirdCore::Get().SubscribeWeatherListener(*this);
}

RoughTimeOfDay DayTimeCore::GetRoughTimeOfDay() {
  // Hours 6 to 11 are morning, 12 to 18 afternoon, 19 to 21 evening, and 22 to 5 late night.
  const int hour = GameClock::Now().Hour();
  if (hour < 6 || hour >= 22) return RoughTimeOfDay::LateNight;
  if (hour < 12) return RoughTimeOfDay::Morning;
  return hour < 19 ? RoughTimeOfDay::Afternoon : RoughTimeOfDay::Evening;
}

void DayTimeCore::SubscribeDayTimeListener(IDayTimeListener& listener) {
  listener.TimeOfDayChanged(_daytime);
  _dayTimeListeners.Add(listener);
}

void DayTimeCore::UnsubscribeDayTimeListener(IDayTimeListener& listener) {
  _dayTimeListeners.Remove(listener);
}

void DayTimeCore::UpdateListeners(bool day) {
  _dayTimeListeners.Broadcast(&IDayTimeListener::TimeOfDayChanged, day);
}

void DayTimeCore::DebugSetDayTime(bool day) {
  _debugging = true;
  _daytime = day;
  UpdateListeners(day);
}

void DayTimeCore::DebugToggleDayTime() {
  _debugging = true;
  if (BirdCore::Get().DebugMode) DebugSetDayTime(!_daytime);
}

void DayTimeCore::WeatherUpdated(const Forecast& /*forecast*/) { CheckIfTimeOfDayChanged(); }

void DayTimeCore::Update() {
  // Debug mode stops only this timer. A forecast can still change the state until one of the debug
  // methods has been called.
  if (_debugging || BirdCore::Get().DebugMode) return;
  _timer += Time::Delta();
  if (_timer < UPDATE_INTERVAL) return;
  _timer = 0;
  CheckIfTimeOfDayChanged();
}

void DayTimeCore::CheckIfTimeOfDayChanged() {
  const bool day = DayNightManager::IsDayTime();
  if (_debugging || day == _daytime) return;
  // During this call DayTime() still returns the old state, so listeners must go by the argument.
  UpdateListeners(day);
  _daytime = day;
}

}  // namespace perch
