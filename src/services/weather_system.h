#pragma once

#include "core/listeners.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "services/weather_type.h"

namespace perch {

class Clouds;
class RainStorm;
class Snow;
class Stars;

// Puts the forecast and the hour into the sky of the weather screen.
class WeatherSystem : public Component, public IWeatherListener, public IDayTimeListener {
public:
  // The land under the sky dims while the sky is grey: its material's "_TintColour" fades to the
  // colour of the weather, and back to white for a clear sky.
  struct Shade {
    MaterialPtr land;
    Color cloudy{1};
    Color raining{1};
    Color snowing{1};
    float fadeTime = 5;
  };
  WeatherSystem(RainStorm& rain, Snow& snow, Clouds& clouds, Stars& stars, Shade shade);

  static WeatherType GetWeatherTypeFromForecast(const Forecast& forecast);

  void WeatherUpdated(const Forecast& forecast) override;
  void TimeOfDayChanged(bool day) override;

private:
  void Awake() override;
  void UpdateStars();
  void ShadeLand(WeatherType type);

  Ref<RainStorm> _rain;
  Ref<Snow> _snow;
  Ref<Clouds> _clouds;
  Ref<Stars> _stars;
  Shade _shade;
  Tween _shading;
  bool _daytime = false;
  bool _overcast = false;
};

}  // namespace perch
