#pragma once

#include "core/listeners.h"
#include "engine/scene/component.h"
#include "services/weather_type.h"

namespace perch {

class Clouds;
enum class Icon;
class RainStorm;
class Snow;
class Stars;

// Puts the forecast and the hour into the sky of the weather screen.
class WeatherSystem : public Component, public IWeatherListener, public IDayTimeListener {
public:
  WeatherSystem(RainStorm& rain, Snow& snow, Clouds& clouds, Stars& stars);

  static WeatherType GetWeatherTypeFromForecast(const Forecast& forecast);

  void WeatherUpdated(const Forecast& forecast) override;
  void TimeOfDayChanged(bool day) override;

private:
  void Awake() override;

  Ref<RainStorm> _rain;
  Ref<Snow> _snow;
  Ref<Clouds> _clouds;
  Ref<Stars> _stars;
  bool _daytime = false;
  Icon _currentWeather{};  // Of the last forecast; none at first.
};

}  // namespace perch
