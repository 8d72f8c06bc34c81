#pragma once

namespace perch {

// A time of day.
struct SimpleTime {
  int Hour = 0;
  int Minute = 0;

  int MinutesOfDay() const { return Hour * 60 + Minute; }
  bool operator==(const SimpleTime&) const = default;
};

}  // namespace perch
