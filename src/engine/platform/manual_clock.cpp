/*
 * Works out the time from the frames stepped plus the time skipped by hand. Set moves only the
 * start, which Realtime leaves out, while Advance moves both the date and Realtime.
 */
#include "engine/platform/manual_clock.h"

#include <cmath>

#include "engine/time.h"

namespace perch {
namespace {

double SecondsStepped() {
  return static_cast<double>(Time::FrameCount()) / std::round(1 / Time::STEP);
}

}  // namespace

void ManualClock::Set(const DateTime& time) {
  _start = _start + (time.ToUniversalTime() - UtcNow());
}

void ManualClock::Advance(TimeSpan span) { _skipped.Ticks += span.Ticks; }

void ManualClock::SetUtcOffset(TimeSpan offset) {
  _utcOffset = static_cast<int>(offset.TotalSeconds());
  _offsetChanges.clear();
}

void ManualClock::ChangeUtcOffsetAt(const DateTime& instant, TimeSpan offset) {
  const int64_t when = instant.ToUnixSeconds();
  _offsetChanges[when] = static_cast<int>(offset.TotalSeconds());
}

DateTime ManualClock::UtcNow() const { return _start.AddSeconds(SecondsStepped()) + _skipped; }

int ManualClock::UtcOffsetAt(int64_t unixSeconds) const {
  // This finds the first change after the instant, so a change at that very second already counts.
  // Before the first change the zone's plain offset holds.
  const auto next = _offsetChanges.upper_bound(unixSeconds);
  return next == _offsetChanges.begin() ? _utcOffset : std::prev(next)->second;
}

double ManualClock::Realtime() const { return SecondsStepped() + _skipped.TotalSeconds(); }

}  // namespace perch
