#pragma once

#include <cmath>

#include "engine/time.h"

namespace perch {

struct WaveUtils {
  // A sine wave over the running time, so it stands still while the game is paused.
  static float SmoothSineWave(float offset, float frequency, float magnitude) {
    return SmoothSineWave(Time::Precise(), offset, frequency, magnitude);
  }
  // The same at a time that the caller has already asked for.
  static float SmoothSineWave(double now, float offset, float frequency, float magnitude) {
    return static_cast<float>(std::sin((now + offset) * frequency)) * magnitude;
  }
};

}  // namespace perch
