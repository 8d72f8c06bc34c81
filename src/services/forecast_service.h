#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/forecast.h"

namespace perch {

// Where forecasts come from; the App holds one. With no address, nothing is ever sent.
struct ForecastService {
  std::string Address;  // Ends in "/forecast/".
  std::string Key;

  // From PERCH_WEATHER_URL and PERCH_WEATHER_KEY.
  static ForecastService FromEnvironment();

  // Reads the service's answer. Empty if that is no readable forecast.
  static std::optional<Forecast> GetForecast(std::string_view body);
};

}  // namespace perch
