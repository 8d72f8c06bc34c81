#pragma once

#include <cstdint>

namespace perch {

// Time as the game's steps count it. Game time runs at the time scale, and stands still at 0;
// unscaled time always gains one step. For the date, or for real time, ask the platform's clock.
class Time {
public:
  static constexpr float STEP = 1.0f / 60;

  static float Delta() { return STEP * Scale(); }
  static float UnscaledDelta() { return STEP; }
  static float Now() { return static_cast<float>(Precise()); }
  static float UnscaledNow() { return static_cast<float>(FrameCount() * double{STEP}); }
  // Game time for measuring spans, which a float would blur after some hours.
  static double Precise();
  static int64_t FrameCount();
  static float Scale();
  static void SetScale(float scale);

  void Advance();

private:
  double _now = 0;
  int64_t _frame = 0;
  float _scale = 1;
};

}  // namespace perch
