// The developer page's description of a forecast.

#include "services/local_weather.h"
#include "services/time_helpers.h"

namespace perch {
namespace {

// The enum's value is the index, with no bounds check, so the table must have an entry for every
// member, in the enum's order: PartlyCloudyNight is 10 and takes the eleventh name.
const char* NameOf(Icon icon) {
  static constexpr const char* NAMES[] = {
      "None",   "ClearDay",        "ClearNight",       "Rain", "Snow", "Sleet", "Wind", "Fog",
      "Cloudy", "PartlyCloudyDay", "PartlyCloudyNight"};
  return NAMES[static_cast<int>(icon)];
}

// Works as the one above: Sleet is 3 and takes the last name.
const char* NameOf(PrecipitationType type) {
  static constexpr const char* NAMES[] = {"None", "Rain", "Snow", "Sleet"};
  return NAMES[static_cast<int>(type)];
}

}  // namespace

std::string LocalWeather::DebugForecast(const Forecast* forecast) {
  if (!forecast) return "Forecast is null!";
  const DataPoint& now = forecast->Currently;
  // A copy, so that a forecast with no daily point can fall back on a default one, whose numbers
  // print as blanks and whose type prints as None.
  const DataPoint today = forecast->Today() ? *forecast->Today() : DataPoint();
  std::optional<float> celsius;
  // Converted only if there is a reading; otherwise the row is left blank instead of showing a
  // made-up temperature.
  if (now.Temperature) celsius = FarenheitToCelcius(*now.Temperature);

  std::string text = fmt::format("Location: {}, {}", forecast->Latitude, forecast->Longitude);
  // The line break goes in front of each row, so the text does not end with one.
  const auto row = [&text](const char* label, std::string_view value) {
    text += fmt::format("\n{} {}", label, value);
  };
  // Takes an optional of any number type, so the whole-number bearing shares it with the doubles.
  // An empty one still gets its label.
  const auto number = [&row](const char* label, const auto& value) {
    row(label, value ? fmt::to_string(*value) : "");
  };
  row("Weather Type:", NameOf(now.Icon));
  row("Time Zone:", now.TimeZone);
  number("Current Precipitation Intensity", now.PrecipIntensity);
  number("Current Precipitation Probability:", now.PrecipProbability);
  row("Current Precipitation Type:", NameOf(now.PrecipType));
  number("Current Wind Gust:", now.WindGust);
  number("Current Wind Speed:", now.WindSpeed);
  number("Current Wind Bearing:", now.WindBearing);
  number("Current Temperature:", celsius);
  number("Current Pressure:", now.Pressure);
  number("Current Cloud Cover:", now.CloudCover);
  number("Current Visibility:", now.Visibility);
  number("Daily MoonPhase:", today.MoonPhase);
  const auto time = [](int64_t seconds) {
    return TimeHelpers::ToDateTimeOffset(seconds).ToString();
  };
  // A missing time drops its whole row, where a missing number keeps the label.
  if (const auto sunrise = today.SunriseTimeUnix) row("Daily Sunrise Time:", time(*sunrise));
  if (const auto sunset = today.SunsetTimeUnix) row("Daily Sunset Time: ", time(*sunset));
  number("Daily Precipitation Intensity:", today.PrecipIntensity);
  number("Daily Precipitation Probability:", today.PrecipProbability);
  row("Daily Precipitation Type:", NameOf(today.PrecipType));
  row("Daily Summary:", forecast->Daily.Summary);
  return text;
}

}  // namespace perch
