#pragma once

#include "engine/math/math.h"

namespace perch {

// The singing voice is two loops that always play, a clean one and one with vibrato. This moves
// their levels and their pitch on the mixer.
class BirdSongState {
public:
  // Chooses the first mode.
  static void Create();
  // Shares the range of decibels between the two: 1 is all vibrato.
  static void UpdateVibrato(float vibrato, Vec2 volumeRange, bool ignoreClean, bool ignoreVibrato);
  static void PlaySound(float pitch, float pitchShiftSpeed, bool setInstant);
};

}  // namespace perch
