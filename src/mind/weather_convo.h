#pragma once

#include "services/weather_type.h"
#include "speech/bird_words.h"

namespace perch {

struct Forecast;

// Chooses what the bird says about the real weather.
class WeatherConvo {
public:
  // The last forecast that came, or null.
  static const Forecast* SavedForecast();
  // The weather that the sky shows. Until a forecast has come, the fallback forecast holds.
  static WeatherType GetRecentWeather();

  // The first talk at the weather screen. It counts as a time that the bird has seen this weather.
  static LocalisableDialogue TalkAboutTheWeather(const BirdMemory& memory, WeatherType weather);
  static Phrase ShortRemark(WeatherType weather);
};

}  // namespace perch
