#pragma once

namespace perch {

// The arithmetic of a fade that is part of the way through. A percentage runs from 0 to 1.
struct TimeUtils {
  static constexpr float GetTimeRemaining(float fadeTime, float percentage, float timeFraction) {
    return fadeTime * timeFraction * (1 - percentage);
  }

  static constexpr float Normalise(float percentage, float min, float max) {
    return (percentage - min) / (max - min);
  }
};

}  // namespace perch
