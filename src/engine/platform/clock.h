#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/date_time.h"

namespace perch {

class ManualClock;

// Where the date, the time zone and real time come from.
class ClockBackend {
public:
  virtual ~ClockBackend() = default;

  virtual DateTime UtcNow() const = 0;
  virtual int UtcOffsetAt(int64_t unixSeconds) const = 0;
  virtual double Realtime() const = 0;
};

// The device's clock. A game that installs no backend gets a ManualClock.
class Clock {
public:
  // The local date and time.
  static DateTime Now();
  static DateTime UtcNow();
  // The seconds by which local time is ahead of universal time at an instant.
  static int UtcOffsetAt(int64_t unixSeconds);
  // Seconds since the game started. They go on through a pause and through a system suspend, and
  // setting the date does not move them.
  static double Realtime();

  static void Use(std::unique_ptr<ClockBackend> backend);
  // The clock that tests and simulations set. It takes the place of any other backend.
  static ManualClock& Manual();
};

}  // namespace perch
