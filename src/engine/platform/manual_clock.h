#pragma once

#include <map>

#include "engine/platform/clock.h"

namespace perch {

// A clock for tests and simulations. It moves only as the game steps and as it is told to, so a run
// on it can be replayed. It starts on Wednesday 15 May 2024 at 10:00, in a zone with no offset.
class ManualClock : public ClockBackend {
public:
  // Sets the date and time, as a player might in the device's settings: no real time passes.
  void Set(const DateTime& time);
  // Lets time pass at once, as when the game is in the background.
  void Advance(TimeSpan span);
  // Moves the device to a zone with one offset all year. The instant stays, so local time jumps.
  void SetUtcOffset(TimeSpan offset);
  // Makes the zone change to another offset at an instant, as daylight saving does.
  void ChangeUtcOffsetAt(const DateTime& instant, TimeSpan offset);

  DateTime UtcNow() const override;
  int UtcOffsetAt(int64_t unixSeconds) const override;
  double Realtime() const override;

private:
  DateTime _start = DateTime::FromUnixSeconds(1'715'767'200);
  TimeSpan _skipped;
  int _utcOffset = 0;
  std::map<int64_t, int> _offsetChanges;
};

}  // namespace perch
