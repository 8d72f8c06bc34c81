#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace perch {

// A length of time, counted in ticks of 100 nanoseconds.
struct TimeSpan {
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  int64_t Ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  // The whole days, and the hours and minutes that are left over.
  int Days() const { return static_cast<int>(Ticks / TICKS_PER_DAY); }
  int Hours() const { return static_cast<int>(Ticks / TICKS_PER_HOUR % 24); }
  int Minutes() const { return static_cast<int>(Ticks / TICKS_PER_MINUTE % 60); }

  double TotalSeconds() const { return static_cast<double>(Ticks) / TICKS_PER_SECOND; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalMinutes() / 60; }
  double TotalDays() const { return TotalHours() / 24; }

  auto operator<=>(const TimeSpan&) const = default;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time as a wall clock and a calendar show them. Adding, subtracting and comparing work
// on that reading, so "a day later" is the same hour even across a daylight-saving change. The time
// zone, which comes from the Clock, only matters when converting to or from an instant.
class DateTime {
public:
  static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // The end of the year 9999.

  // Midnight of 1 January of the year 1.
  DateTime() = default;
  // A local time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromTicks(int64_t ticks, DateTimeKind kind);
  // A universal time.
  static DateTime FromUnixSeconds(int64_t seconds);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_SECOND % 60); }
  perch::DayOfWeek DayOfWeek() const;
  TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::TICKS_PER_DAY}; }
  // Midnight at the start of this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  int64_t ToUnixSeconds() const;

  // As "2024-03-07 09:05:00".
  std::string ToString() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.Ticks}; }
  TimeSpan operator-(const DateTime& other) const { return {_ticks - other._ticks}; }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
  // The zone's offset when this reading was taken. It tells apart the two passes of the hour that
  // is repeated when daylight saving ends.
  std::optional<int> _utcOffset;
};

}  // namespace perch
