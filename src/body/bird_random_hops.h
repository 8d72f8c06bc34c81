#pragma once

#include "engine/scene/component.h"

namespace perch {

// Picks where the idle bird hops next.
class BirdRandomHops : public Component {
public:
  explicit BirdRandomHops(float minHopDistance = 0.3f) : _minHopDistance(minHopDistance) {}

  // A branch position at least the least distance away, on a side that has room for it.
  float GenerateNewHopTarget(float currentPosition) const;
  // A wait in seconds, for a caller that has no range of its own.
  static float GenerateNewHopTime();

private:
  float _minHopDistance;
};

}  // namespace perch
