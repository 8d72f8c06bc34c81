#pragma once

#include "engine/platform/clock.h"

namespace perch {

// The operating system's clock and time zone.
class SystemClock : public ClockBackend {
public:
  SystemClock();

  DateTime UtcNow() const override;
  int UtcOffsetAt(int64_t unixSeconds) const override;
  double Realtime() const override;

private:
  double _started;
};

}  // namespace perch
