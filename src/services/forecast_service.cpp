/*
 * Reads the service's JSON into a Forecast, and takes the service's address and key from the
 * environment. GetForecast parses the text and hands the root to a family of Read overloads,
 * picked by the type of the field, which call one another down through blocks, points, alerts and
 * flags. A key that is absent leaves its field at the default. Wrong kinds of value mostly throw,
 * and GetForecast turns that into an empty result, so a caller does not get a half-read forecast.
 */
#include "services/forecast_service.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace perch {
namespace {

using Json = nlohmann::json;

// What a live service sends for a value that it does not have.
constexpr double MISSING = -999;

// Each Read throws if the value is of the wrong kind, which fails the whole document.
void Read(const Json& json, DataPoint& point);
// Declared ahead of the templates below, which call these for the items of a list and for nested
// objects.
void Read(const Json& json, Alert& alert);
void Read(const Json& json, DataBlock& block);
void Read(const Json& json, Flags& flags);

// Reads a number that must be there: null throws here, whereas the optional version below accepts
// it.
template <class Number>
  requires std::is_arithmetic_v<Number>
void Read(const Json& json, Number& number) {
  // Wide enough for any time up to the year 5000, and no wider than the field.
  const double limit = std::min(static_cast<double>(std::numeric_limits<Number>::max()), 1e11);
  // An int is held to 2147483647 and an int64_t or double to 1e11, in either direction. This has
  // to precede the cast, because casting a double that is out of an integer's range is undefined.
  if (!json.is_number() || std::abs(json.get<double>()) > limit) throw std::range_error("number");
  const double value = json.get<double>();
  // Rounds for integer fields instead of cutting off, so 7.6 becomes 8.
  number = static_cast<Number>(std::is_integral_v<Number> ? std::round(value) : value);
}

template <class Number>
void Read(const Json& json, std::optional<Number>& number) {
  // JSON numbers compare by value, so -999 and -999.0 both count as missing. If the inner Read
  // throws after emplace() has put a zero in, the whole forecast is dropped with it.
  if (!json.is_null() && json != MISSING) Read(json, number.emplace());
}

void Read(const Json& json, std::string& text) {
  // A number is kept as its JSON text, so an offset sent as -5 becomes the string -5 instead of
  // failing. Other kinds, such as a list, throw.
  if (!json.is_null()) text = json.is_number() ? json.dump() : json.get<std::string>();
}

template <class T>
void Read(const Json& json, std::vector<T>& list) {
  if (json.is_null()) return;
  // Throws if the value is not an array. Each item is read in place at the end of the list, and a
  // null item still leaves a default element there.
  for (const Json& item : json.get_ref<const Json::array_t&>()) Read(item, list.emplace_back());
}

// The names are those of the members after None, which stands for anything else.
template <class Enum>
void ReadName(const Json& json, Enum& member, std::initializer_list<const char*> names) {
  // A value that is not a string equals none of the names, so it ends as None and does not throw.
  const auto found = std::ranges::find_if(names, [&](const char* name) { return json == name; });
  // The 1 skips None: rain is at place 2 in the list of icons, which gives 3, the value of
  // Icon::Rain.
  member = found == names.end() ? Enum::None : Enum(found - names.begin() + 1);
}

void Read(const Json& json, Icon& icon) {
  // Must follow the order of Icon's members, without gaps.
  ReadName(json, icon,
           {"clear-day", "clear-night", "rain", "snow", "sleet", "wind", "fog", "cloudy",
            "partly-cloudy-day", "partly-cloudy-night"});
}

void Read(const Json& json, PrecipitationType& type) {
  ReadName(json, type, {"rain", "snow", "sleet"});
}

// Reads the members of an object that is there: Fields{json}("time", point.TimeUnix)(...).
struct Fields {
  template <class T>
  const Fields& operator()(const std::string& key, T& field) const {
    // A null object counts as one without members. Anything else that is not an object throws in
    // get_ref.
    if (!Object.is_null() && Object.get_ref<const Json::object_t&>().contains(key)) {
      Read(Object[key], field);
    }
    // Returning itself lets the calls be chained, one pair of brackets for each field.
    return *this;
  }

  // Refers to the caller's JSON without copying it, so a Fields must not outlive that; here each
  // lasts for one statement.
  const Json& Object;
};

// clang-format off
void Read(const Json& json, DataPoint& p) {
  Fields{json}
      ("time", p.TimeUnix) ("icon", p.Icon) ("summary", p.Summary)
      ("sunriseTime", p.SunriseTimeUnix) ("sunsetTime", p.SunsetTimeUnix) ("moonPhase", p.MoonPhase)
      ("temperature", p.Temperature) ("apparentTemperature", p.ApparentTemperature)
      ("temperatureHigh", p.TemperatureHigh) ("temperatureHighTime", p.TemperatureHighTimeUnix)
      ("temperatureLow", p.TemperatureLow) ("temperatureLowTime", p.TemperatureLowTimeUnix)
      ("temperatureMax", p.TemperatureMax) ("temperatureMaxTime", p.TemperatureMaxTimeUnix)
      ("temperatureMin", p.TemperatureMin) ("temperatureMinTime", p.TemperatureMinTimeUnix)
      ("apparentTemperatureHigh", p.ApparentTemperatureHigh)
      ("apparentTemperatureHighTime", p.ApparentTemperatureHighTimeUnix)
      ("apparentTemperatureLow", p.ApparentTemperatureLow)
      ("apparentTemperatureLowTime", p.ApparentTemperatureLowTimeUnix)
      ("apparentTemperatureMax", p.ApparentTemperatureMax)
      ("apparentTemperatureMaxTime", p.ApparentTemperatureMaxTimeUnix)
      ("apparentTemperatureMin", p.ApparentTemperatureMin)
      ("apparentTemperatureMinTime", p.ApparentTemperatureMinTimeUnix)
      ("precipType", p.PrecipType) ("precipProbability", p.PrecipProbability)
      ("precipAccumulation", p.PrecipAccumulation)
      ("precipIntensity", p.PrecipIntensity) ("precipIntensityError", p.PrecipIntensityError)
      ("precipIntensityMax", p.PrecipIntensityMax)
      ("precipIntensityMaxTime", p.PrecipIntensityMaxTimeUnix)
      ("windSpeed", p.WindSpeed) ("windBearing", p.WindBearing)
      ("windGust", p.WindGust) ("windGustTime", p.WindGustTimeUnix)
      ("nearestStormBearing", p.NearestStormBearing) ("nearestStormDistance", p.NearestStormDistance)
      ("uvIndex", p.UvIndex) ("uvIndexTime", p.UvIndexTimeUnix) ("ozone", p.Ozone)
      ("cloudCover", p.CloudCover) ("visibility", p.Visibility)
      ("dewPoint", p.DewPoint) ("humidity", p.Humidity) ("pressure", p.Pressure);
}

void Read(const Json& json, DataBlock& block) {
  Fields{json} ("data", block.Data) ("icon", block.Icon) ("summary", block.Summary);
}

void Read(const Json& json, Alert& alert) {
  Fields{json}
      ("title", alert.Title) ("description", alert.Description) ("regions", alert.Regions)
      ("severity", alert.Severity) ("uri", alert.Uri)
      ("time", alert.UnixTime) ("expires", alert.UnixExpires);
}

void Read(const Json& json, Flags& flags) {
  Fields{json}
      ("isd-stations", flags.IsdStations) ("lamp-stations", flags.LampStations)
      ("madis-stations", flags.MadisStations) ("metno-license", flags.MetnoLicense)
      ("nearest-station", flags.NearestStation) ("sources", flags.Sources) ("units", flags.Units);
  // The provider puts its own name in front of these two.
  for (const auto& [key, value] : json.items()) {
    // These three have been read into fields of their own above, and would otherwise be added to
    // the provider's list as well. The key nearest-station has no final s and does not match.
    const bool listed = key == "isd-stations" || key == "lamp-stations" || key == "madis-stations";
    if (key.ends_with("-stations") && !listed) Read(value, flags.ProviderStations);
    // If several keys end this way, the last value that is not null stays.
    if (key.ends_with("-unavailable")) Read(value, flags.ProviderUnavailable);
  }
}

// Order among the keys does not matter, since each is looked up by name.
void Read(const Json& json, Forecast& forecast) {
  Fields{json}
      ("latitude", forecast.Latitude) ("longitude", forecast.Longitude)
      ("timezone", forecast.TimeZone) ("offset", forecast.Offset)
      ("currently", forecast.Currently) ("minutely", forecast.Minutely)
      ("hourly", forecast.Hourly) ("daily", forecast.Daily)
      ("alerts", forecast.Alerts) ("flags", forecast.Flags);
}
// clang-format on

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for a variable that is not set, and a string must not be built from null.
  return value ? value : "";
}

}  // namespace

ForecastService ForecastService::FromEnvironment() {
  ForecastService service{Environment("PERCH_WEATHER_URL"), Environment("PERCH_WEATHER_KEY")};
  // The address is left ending in one slash, so that a path can follow it directly. One that is
  // not set stays empty and can still be told apart.
  if (!service.Address.empty() && !service.Address.ends_with('/')) service.Address += '/';
  return service;
}

std::optional<Forecast> ForecastService::GetForecast(std::string_view body) {
  Forecast forecast;
  try {
    const Json json = Json::parse(body);
    // Needed because Fields accepts null: without this, a body of just null would pass as a
    // forecast with nothing in it.
    if (!json.is_object()) return {};
    Read(json, forecast);
  } catch (const std::exception&) {
    // Covers both text that is not JSON and the errors thrown by the Read functions.
    return {};
  }

  // The zone is given once for the whole answer. It is copied down after the read, when it is sure
  // to be known, so that a point or alert can be used apart from its forecast.
  forecast.Currently.TimeZone = forecast.TimeZone;
  for (Alert& alert : forecast.Alerts) alert.TimeZone = forecast.TimeZone;
  for (DataBlock* block : {&forecast.Daily, &forecast.Hourly, &forecast.Minutely}) {
    for (DataPoint& point : block->Data) point.TimeZone = forecast.TimeZone;
  }
  return forecast;
}

}  // namespace perch
