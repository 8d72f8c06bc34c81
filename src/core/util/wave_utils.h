#pragma once

#include <cmath>

#include "engine/time.h"

namespace perch {

struct WaveUtils {
  // A sine wave over the running time, so it stands still while the game is paused.
  static float SmoothSineWave(float offset, float frequency, float magnitude) {
    return static_cast<float>(std::sin((Time::Precise() + offset) * frequency)) * magnitude;
  }
};

}  // namespace perch
