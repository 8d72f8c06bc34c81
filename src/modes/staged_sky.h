#pragma once

#include <optional>

#include "services/weather_type.h"

namespace perch {

// An hour and a weather that are put on for an audience. The real ones stay away for the rest of
// the run.
struct StagedSky {
  bool day = true;
  WeatherType weather = WeatherType::ClearSky;
  std::optional<float> moon;  // Its phase.

  void Show() const;
  static void ShowWeather(WeatherType weather);
};

}  // namespace perch
