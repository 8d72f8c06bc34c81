/*
 * Draws random hop targets on a branch measured from 0 to 1, and random waits.
 */
#include "body/bird_random_hops.h"

#include "engine/math/random.h"

namespace perch {

float BirdRandomHops::GenerateNewHopTarget(float currentPosition) const {
  const bool coin = Random::Range(0, 2) == 1;
  // With a least distance of 0.3, a bird at 0.2 must go right, to 0.5 or beyond, and one at 0.8
  // must go left.
  const bool right =
      currentPosition <= _minHopDistance || (coin && currentPosition < 1 - _minHopDistance);
  return Clamp01(right ? Random::Range(currentPosition + _minHopDistance, 1.0f)
                       : Random::Range(0.0f, currentPosition - _minHopDistance));
}

float BirdRandomHops::GenerateNewHopTime() { return Random::Range(0.5f, 5.0f); }

}  // namespace perch
