#pragma once

#include "core/listeners.h"
#include "engine/scene/component.h"

namespace perch {

enum class RoughTimeOfDay { Morning, Afternoon, Evening, LateNight };

// Watches for the change between day and night, once a minute and at every forecast, and tells its
// listeners. BirdCore makes the only one.
class DayTimeCore : public Component, public IWeatherListener {
public:
  void Init();

  bool DayTime() const { return _daytime; }
  // By the game clock.
  static RoughTimeOfDay GetRoughTimeOfDay();

  // The listener is told the present state at once.
  void SubscribeDayTimeListener(IDayTimeListener& listener);
  void UnsubscribeDayTimeListener(IDayTimeListener& listener);
  // Tells the listeners without changing the state.
  void UpdateListeners(bool day);

  // Either one stops all automatic changes for good. The toggle only flips in debug mode.
  void DebugSetDayTime(bool day);
  void DebugToggleDayTime();

  void WeatherUpdated(const Forecast& forecast) override;

private:
  void Update() override;
  void CheckIfTimeOfDayChanged();

  ListenerList<IDayTimeListener> _dayTimeListeners;
  float _timer = 0;
  bool _daytime = true;
  bool _debugging = false;
};

}  // namespace perch
