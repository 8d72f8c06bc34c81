#include "engine/platform/system_clock.h"

#include <ctime>

namespace perch {
namespace {

// Unlike the monotonic clock, this one goes on while the machine is suspended.
double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

SystemClock::SystemClock() : _started(SecondsSinceBoot()) {}

DateTime SystemClock::UtcNow() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return DateTime::FromUnixSeconds(now.tv_sec) + TimeSpan{now.tv_nsec / 100};
}

int SystemClock::UtcOffsetAt(int64_t unixSeconds) const {
  tzset();  // The player may have travelled since the game started.
  const time_t instant = unixSeconds;
  tm local{};
  return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

double SystemClock::Realtime() const { return SecondsSinceBoot() - _started; }

}  // namespace perch
