/*
 * Converts between ticks counted from the start of the year 1, calendar fields and Unix seconds,
 * and between wall-clock readings and instants. Only the conversions between local and universal
 * time ask the Clock for an offset. Times built or added to here are clamped to between 0 and
 * MAX_TICKS instead of overflowing.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/platform/clock.h"

namespace perch {
namespace {

constexpr int64_t DAYS_BEFORE_1970 = 719'162;
constexpr int64_t SECONDS_PER_DAY = 86'400;
constexpr int64_t SECONDS_BEFORE_1970 = DAYS_BEFORE_1970 * SECONDS_PER_DAY;

// Drops any fraction of a second. Tick 0 gives -62,135,596,800.
int64_t UnixSeconds(int64_t ticks) {
  return ticks / TimeSpan::TICKS_PER_SECOND - SECONDS_BEFORE_1970;
}

std::chrono::sys_days CalendarDay(int64_t ticks) {
  return std::chrono::sys_days(
      std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_1970));
}

// The zone's offset for a wall-clock reading. A reading that occurs twice takes the preferred
// offset, else its first pass; one that the clocks skip takes the offset from before the skip.
int OffsetOfReading(int64_t reading, std::optional<int> preferred) {
  // The reading is used as if it were universal time, and a day either way is more than any zone's
  // offset, so these two straddle a nearby change. Say the offset goes from 3600 to 7200 at 01:00
  // universal time: 02:30 is skipped, neither offset agrees with its own instant, and 3600 is
  // returned, which makes it 01:30 universal.
  const int before = Clock::UtcOffsetAt(reading - SECONDS_PER_DAY);
  const int after = Clock::UtcOffsetAt(reading + SECONDS_PER_DAY);
  for (int offset : {preferred.value_or(before), before, after}) {
    if (Clock::UtcOffsetAt(reading - offset) == offset) return offset;
  }
  return before;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Any longer span leaves the calendar anyway, and would overflow.
  constexpr double LONGEST = 4e11;
  // At the limit this is 4e18 ticks, which still fits in 64 bits.
  return {std::llround(std::clamp(seconds, -LONGEST, LONGEST) * TICKS_PER_SECOND)};
}

// Year and month are clamped, but the day and the smaller units carry over: 30 February 2024
// becomes 1 March, while month 13 becomes December.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::sys_days firstOfMonth =
      std::chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / 1;
  const int64_t days = firstOfMonth.time_since_epoch().count() + DAYS_BEFORE_1970 + day - 1;
  const int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
  *this = FromUnixSeconds(seconds - SECONDS_BEFORE_1970);
  // The fields were a wall-clock reading, so only the label that FromUnixSeconds set is changed
  // and no offset is applied.
  _kind = DateTimeKind::Local;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  DateTime time;
  time._ticks = std::clamp<int64_t>(ticks, 0, MAX_TICKS);
  time._kind = kind;
  return time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Clamped before the multiplication below, which could otherwise overflow.
  seconds = std::clamp(seconds, UnixSeconds(0), UnixSeconds(MAX_TICKS));
  return FromTicks((seconds + SECONDS_BEFORE_1970) * TimeSpan::TICKS_PER_SECOND, DateTimeKind::Utc);
}

int DateTime::Year() const {
  return static_cast<int>(std::chrono::year_month_day(CalendarDay(_ticks)).year());
}

int DateTime::Month() const {
  return static_cast<int>(unsigned{std::chrono::year_month_day(CalendarDay(_ticks)).month()});
}

int DateTime::Day() const {
  return static_cast<int>(unsigned{std::chrono::year_month_day(CalendarDay(_ticks)).day()});
}

DayOfWeek DateTime::DayOfWeek() const {
  // Both number the days from Sunday as 0, so the order of the enum matters.
  return static_cast<perch::DayOfWeek>(std::chrono::weekday(CalendarDay(_ticks)).c_encoding());
}

DateTime DateTime::ToLocalTime() const {
  // An Unspecified time is taken as universal here, but as local by ToUniversalTime.
  if (_kind == DateTimeKind::Local) return *this;
  const int offset = Clock::UtcOffsetAt(UnixSeconds(_ticks));
  DateTime local = FromTicks(_ticks + offset * TimeSpan::TICKS_PER_SECOND, DateTimeKind::Local);
  local._utcOffset = offset;
  return local;
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  const int offset = OffsetOfReading(UnixSeconds(_ticks), _utcOffset);
  return FromTicks(_ticks - offset * TimeSpan::TICKS_PER_SECOND, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const { return UnixSeconds(ToUniversalTime()._ticks); }

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                     Minute(), Second());
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The copy keeps the kind and the remembered offset. If that offset does not hold at the new
  // date, OffsetOfReading passes over it.
  DateTime sum = *this;
  sum._ticks = std::clamp<int64_t>(_ticks + span.Ticks, 0, MAX_TICKS);
  return sum;
}

}  // namespace perch
