/*
 * Steps through the test places and shows a forecast as text. Choosing a place only changes the
 * name on the page; RefreshWeatherStats does the fetching. Fetched forecasts and those sent to the
 * weather listeners share one label, so the latest to arrive shows.
 */
#include "screens/menus/weather_test_menu.h"

#include "core/bird_core.h"
#include "engine/ui/text_label.h"
#include "services/local_weather.h"
#include "services/test_locations.h"

namespace perch {

void WeatherTestMenu::Awake() {
  _localWeather = BirdCore::Get().GetLocalWeather();
  BirdCore::Get().SubscribeWeatherListener(*this);
  Choose(NO_LOCATION);
}

void WeatherTestMenu::Choose(int location) {
  const int last = static_cast<int>(std::size(TestLocations::Locations)) - 1;
  // A step left from -1 asks for -2 and stays at -1; a step right from the last place stays there.
  _currentTestLocation = std::clamp(location, NO_LOCATION, last);
  _locationText.SetText(_currentTestLocation == NO_LOCATION
                            ? "No Test Location"
                            : TestLocations::Locations[_currentTestLocation].LocationName);
}

void WeatherTestMenu::RefreshWeatherStats() {
  const Promise<Forecast> forecast = _currentTestLocation == NO_LOCATION
                                         ? _localWeather->GetForecast()
                                         : _localWeather->GetForecastWithFakeLocation(
                                               TestLocations::Locations[_currentTestLocation]);
  // A failed fetch puts its reason where the forecast would stand.
  forecast.Then(*this, [this](const Forecast& fetched) { WeatherUpdated(fetched); })
      .Catch(*this, [this](const std::string& reason) { _weatherText.SetText(reason); });
}

void WeatherTestMenu::WeatherUpdated(const Forecast& forecast) {
  _weatherText.SetText(LocalWeather::DebugForecast(&forecast));
}

}  // namespace perch
