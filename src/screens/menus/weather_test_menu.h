/*
 * Holds the choice of place as an index into the test places and sends both arrows through Choose,
 * which keeps it in range.
 */
#pragma once

#include "core/listeners.h"
#include "engine/scene/component.h"

namespace perch {

class LocalWeather;
class TextLabel;

// The developer page that spells out the forecast, and fetches it for far-away places.
class WeatherTestMenu : public Component, public IWeatherListener {
public:
  WeatherTestMenu(TextLabel& weatherText, TextLabel& locationText)
      : _weatherText(weatherText), _locationText(locationText) {}

  void TestLocationLeft() { Choose(_currentTestLocation - 1); }
  void TestLocationRight() { Choose(_currentTestLocation + 1); }
  void RefreshWeatherStats();

  void WeatherUpdated(const Forecast& forecast) override;

private:
  // One below the first index, so a step left from place 0 leads back to no test place.
  static constexpr int NO_LOCATION = -1;

  void Awake() override;
  void Choose(int location);

  TextLabel& _weatherText;
  TextLabel& _locationText;
  Ref<LocalWeather> _localWeather;
  int _currentTestLocation = NO_LOCATION;
};

}  // namespace perch
