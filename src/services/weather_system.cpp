#include "services/weather_system.h"

#include <utility>

#include "core/bird_core.h"
#include "core/time/day_time_core.h"
#include "services/clouds.h"
#include "services/forecast.h"
#include "services/rain_storm.h"
#include "services/snow.h"
#include "services/stars.h"

namespace perch {

WeatherSystem::WeatherSystem(RainStorm& rain, Snow& snow, Clouds& clouds, Stars& stars, Shade shade)
    : _rain(rain), _snow(snow), _clouds(clouds), _stars(stars), _shade(std::move(shade)) {}

WeatherType WeatherSystem::GetWeatherTypeFromForecast(const Forecast& forecast) {
  switch (forecast.Currently.Icon) {
    case Icon::Rain:
    case Icon::Sleet: return WeatherType::Raining;
    case Icon::Snow: return WeatherType::Snowing;
    case Icon::Wind:
    case Icon::Fog:
    case Icon::Cloudy:
    case Icon::PartlyCloudyDay:
    case Icon::PartlyCloudyNight: return WeatherType::Cloudy;
    default: return WeatherType::ClearSky;
  }
}

void WeatherSystem::Awake() {
  BirdCore::Get().GetDayTimeCore().SubscribeDayTimeListener(*this);
  BirdCore::Get().SubscribeWeatherListener(*this);
}

void WeatherSystem::WeatherUpdated(const Forecast& forecast) {
  const WeatherType type = GetWeatherTypeFromForecast(forecast);
  const auto intensity = static_cast<float>(forecast.Currently.PrecipIntensity.value_or(0));
  _rain->SetRainAmount(intensity);
  _snow->SetSnowmount(intensity);
  type == WeatherType::Raining ? _rain->Play() : _rain->Stop();
  type == WeatherType::Snowing ? _snow->Play() : _snow->Stop();
  type == WeatherType::Cloudy ? _clouds->ShowClouds() : _clouds->HideClouds();
  ShadeLand(type);

  // The clouds of rain and snow hide the stars.
  const bool overcast = type == WeatherType::Raining || type == WeatherType::Snowing;
  if (std::exchange(_overcast, overcast) != overcast) UpdateStars();
}

void WeatherSystem::TimeOfDayChanged(bool day) {
  _daytime = day;
  _rain->TimeOfDayChanged(day);
  _clouds->TimeOfDayChanged(day);
  UpdateStars();
}

// The same forecast is often sent again, so a fade goes on from where the last one has got to.
void WeatherSystem::ShadeLand(WeatherType type) {
  if (!_shade.land) return;
  const Color tint = type == WeatherType::Raining   ? _shade.raining
                     : type == WeatherType::Snowing ? _shade.snowing
                     : type == WeatherType::Cloudy  ? _shade.cloudy
                                                    : Color(1);
  _shading.Kill();
  _shading =
      _shade.land->TweenColor(*this, "_TintColour", tint, _shade.fadeTime).SetEase(Ease::InOutQuad);
}

void WeatherSystem::UpdateStars() { _daytime || _overcast ? _stars->Stop() : _stars->Play(); }

}  // namespace perch
