/*
 * Holds one weather answer as plain data, which ForecastService fills from JSON and DebugForecast
 * prints. A Forecast owns a current point, three blocks of points, the alerts and the flags. Most
 * readings are optional, so that a missing value is not mistaken for zero. Times are stored as raw
 * Unix numbers and turned into dates only when asked for.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/time_helpers.h"

namespace perch {

// The order matters elsewhere: ForecastService makes a member from a name's place in its list, and
// DebugForecast uses the member as an index into its own names. A new member needs an entry at the
// same place in both, and None must stay first.
enum class Icon {
  None,
  ClearDay,
  ClearNight,
  Rain,
  Snow,
  Sleet,
  Wind,
  Fog,
  Cloudy,
  PartlyCloudyDay,
  PartlyCloudyNight
};

// Bound to two lists of names in the same way as Icon.
enum class PrecipitationType { None, Rain, Snow, Sleet };

// The weather at one moment or on one day. Temperatures are in degrees Fahrenheit, and the moon's
// phase runs from 0 (new) through 0.5 (full) to 1.
struct DataPoint {
  // The type is written with perch:: because the member takes the same name and hides it within
  // the struct.
  perch::Icon Icon = perch::Icon::None;
  PrecipitationType PrecipType = PrecipitationType::None;
  std::string Summary;
  // Copied from the forecast's own time zone once everything has been read; it is not looked for
  // in the point's JSON.
  std::string TimeZone;
  int64_t TimeUnix = 0;

  // From here down, empty means that the answer left the value out, or gave null or the missing
  // mark. Zero is a real reading.
  std::optional<double> ApparentTemperature;
  std::optional<double> ApparentTemperatureHigh;
  std::optional<double> ApparentTemperatureLow;
  std::optional<double> ApparentTemperatureMax;
  std::optional<double> ApparentTemperatureMin;
  std::optional<double> CloudCover;
  std::optional<double> DewPoint;
  std::optional<double> Humidity;
  std::optional<double> MoonPhase;
  // Whole-number fields are rounded as they are read, so a bearing of 181.6 is kept as 182.
  std::optional<int> NearestStormBearing;
  std::optional<double> NearestStormDistance;
  std::optional<double> Ozone;
  std::optional<double> PrecipAccumulation;
  std::optional<double> PrecipIntensity;
  std::optional<double> PrecipIntensityError;
  std::optional<double> PrecipIntensityMax;
  std::optional<double> PrecipProbability;
  std::optional<double> Pressure;
  std::optional<double> Temperature;
  std::optional<double> TemperatureHigh;
  std::optional<double> TemperatureLow;
  std::optional<double> TemperatureMax;
  std::optional<double> TemperatureMin;
  std::optional<int> UvIndex;
  std::optional<double> Visibility;
  std::optional<int> WindBearing;
  std::optional<double> WindGust;
  std::optional<double> WindSpeed;
  std::optional<int64_t> ApparentTemperatureHighTimeUnix;
  std::optional<int64_t> ApparentTemperatureLowTimeUnix;
  std::optional<int64_t> ApparentTemperatureMaxTimeUnix;
  std::optional<int64_t> ApparentTemperatureMinTimeUnix;
  std::optional<int64_t> PrecipIntensityMaxTimeUnix;
  std::optional<int64_t> SunriseTimeUnix;
  std::optional<int64_t> SunsetTimeUnix;
  std::optional<int64_t> TemperatureHighTimeUnix;
  std::optional<int64_t> TemperatureLowTimeUnix;
  std::optional<int64_t> TemperatureMaxTimeUnix;
  std::optional<int64_t> TemperatureMinTimeUnix;
  std::optional<int64_t> UvIndexTimeUnix;
  std::optional<int64_t> WindGustTimeUnix;

  // Passes an absent time on as absent, so that a day without a sunrise does not get one in 1970.
  // The type needs perch:: here because DateTime is also a method of this struct.
  static std::optional<perch::DateTime> View(std::optional<int64_t> unixTime) {
    if (!unixTime) return std::nullopt;
    return LongExtensions::ToDateTimeOffsetFromUnixTimestamp(*unixTime);
  }

  // These are universal times, whatever the point's TimeZone.
  perch::DateTime DateTime() const {
    // TimeUnix is not optional: a point that came without a time has 0 and gives the start of
    // 1970.
    return LongExtensions::ToDateTimeOffsetFromUnixTimestamp(TimeUnix);
  }
  auto SunriseDateTime() const { return View(SunriseTimeUnix); }
  auto SunsetDateTime() const { return View(SunsetTimeUnix); }
  auto ApparentTemperatureHighDateTime() const { return View(ApparentTemperatureHighTimeUnix); }
  auto ApparentTemperatureLowDateTime() const { return View(ApparentTemperatureLowTimeUnix); }
  auto ApparentTemperatureMaxDateTime() const { return View(ApparentTemperatureMaxTimeUnix); }
  auto ApparentTemperatureMinDateTime() const { return View(ApparentTemperatureMinTimeUnix); }
  auto PrecipIntensityMaxDateTime() const { return View(PrecipIntensityMaxTimeUnix); }
  auto TemperatureHighDateTime() const { return View(TemperatureHighTimeUnix); }
  auto TemperatureLowDateTime() const { return View(TemperatureLowTimeUnix); }
  auto TemperatureMaxDateTime() const { return View(TemperatureMaxTimeUnix); }
  auto TemperatureMinDateTime() const { return View(TemperatureMinTimeUnix); }
  auto UvIndexDateTime() const { return View(UvIndexTimeUnix); }
  auto WindGustDateTime() const { return View(WindGustTimeUnix); }
};

// Data points, oldest first.
struct DataBlock {
  std::vector<DataPoint> Data;
  // The service's own text, unlike a point's Icon, so a name that the enum lacks is kept.
  std::string Icon;
  std::string Summary;
};

// A warning of severe weather.
struct Alert {
  std::string Description;
  std::vector<std::string> Regions;
  std::string Severity;
  std::string Title;
  std::string Uri;
  std::string TimeZone;
  // Stays 0 when the answer gives no expiry.
  int64_t UnixExpires = 0;
  int64_t UnixTime = 0;
};

// Where the service's answer came from.
struct Flags {
  // Gathers the stations from every key that ends in -stations and is not one of the three lists
  // below.
  std::vector<std::string> ProviderStations;
  std::string ProviderUnavailable;
  std::vector<std::string> IsdStations;
  std::vector<std::string> LampStations;
  std::vector<std::string> MadisStations;
  std::string MetnoLicense;
  std::optional<double> NearestStation;
  std::vector<std::string> Sources;
  std::string Units;
};

// One answer of the forecast service. A block that the answer lacks is empty.
struct Forecast {
  std::vector<Alert> Alerts;
  DataPoint Currently;
  // Today() points into this list, so its result must not be used after the list changes or the
  // forecast is gone.
  DataBlock Daily;
  perch::Flags Flags;
  DataBlock Hourly;
  double Latitude = 0;
  double Longitude = 0;
  DataBlock Minutely;
  std::string Offset;
  std::string TimeZone;

  // Null when the forecast has no daily point.
  const DataPoint* Today() const { return Daily.Data.empty() ? nullptr : &Daily.Data.front(); }
};

}  // namespace perch
