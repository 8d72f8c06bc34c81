/*
 * Turns each forecast and each change between day and night into calls on the rain, snow, clouds
 * and stars. The two listener methods share _daytime and _currentWeather: each writes one and
 * reads the other, because the stars depend on both.
 */
#include "services/weather_system.h"

#include "core/bird_core.h"
#include "core/time/day_time_core.h"
#include "services/clouds.h"
#include "services/forecast.h"
#include "services/rain_storm.h"
#include "services/snow.h"
#include "services/stars.h"

namespace perch {

WeatherSystem::WeatherSystem(RainStorm& rain, Snow& snow, Clouds& clouds, Stars& stars)
    : _rain(rain), _snow(snow), _clouds(clouds), _stars(stars) {}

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

// Only snow hides the stars: a night of rain or cloud keeps them.
void WeatherSystem::WeatherUpdated(const Forecast& forecast) {
  const WeatherType type = GetWeatherTypeFromForecast(forecast);
  // A forecast without an intensity counts as 0, which sets the lowest rates, 8 drops and 10
  // flakes a second, and not none.
  const auto intensity = static_cast<float>(forecast.Currently.PrecipIntensity.value_or(0));
  _rain->SetRainAmount(intensity);
  _snow->SetSnowmount(intensity);
  type == WeatherType::Raining ? _rain->Play() : _rain->Stop();
  type == WeatherType::Snowing ? _snow->Play() : _snow->Stop();
  type == WeatherType::Cloudy ? _clouds->ShowClouds() : _clouds->HideClouds();

  const Icon icon = forecast.Currently.Icon;
  if (icon == Icon::Snow) {
    _stars->Stop();
  } else if (_currentWeather == Icon::Snow && !_daytime) {
    // Snow has just given way at night, so the stars return. Other changes leave them as they are:
    // from rain to cloud, neither branch runs.
    _stars->Play();
  }
  // Stored last, since the test above needs the icon of the forecast before.
  _currentWeather = icon;
}

void WeatherSystem::TimeOfDayChanged(bool day) {
  _daytime = day;
  _rain->TimeOfDayChanged(day);
  _clouds->TimeOfDayChanged(day);
  // The condition is the whole of "day or snow", as the conditional operator binds more loosely
  // than the or.
  day || _currentWeather == Icon::Snow ? _stars->Stop() : _stars->Play();
}

}  // namespace perch
