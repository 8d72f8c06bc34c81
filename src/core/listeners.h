#pragma once

#include "core/util/listener_list.h"

namespace perch {

struct Forecast;

// Subscribes with BirdCore.
class IWeatherListener : public Listener {
public:
  virtual void WeatherUpdated(const Forecast& forecast) = 0;
};

// Subscribes with BirdCore, and reads the settings that it needs from SettingsSaveLoad.
class ISettingsListener : public Listener {
public:
  virtual void SettingsUpdated() = 0;
};

// Subscribes with BirdCore, and is told just before the game reloads.
class IRestartListener : public Listener {
public:
  virtual void OnRestart() = 0;
};

// Subscribes with DayTimeCore.
class IDayTimeListener : public Listener {
public:
  virtual void TimeOfDayChanged(bool day) = 0;
};

// Subscribes with LocalisationManager.
class ILanguageListener : public Listener {
public:
  virtual void LanguageUpdated() = 0;
};

}  // namespace perch
