#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

class Theremin;

// Shows how a lily pad is woken. While one is waiting, a ring of beads beckons on the waterfall;
// under a finger it closes round it, and the beads light up one by one as the note is held.
class WaterfallHoldRing : public Component {
public:
  struct Parts {
    Ref<Theremin> Instrument;
    // The places of the beads, in the order of their lighting. The one child of each is its light.
    std::vector<Ref<SceneObject>> Beads;
    // The mark in the middle, which shows where to put a finger.
    Ref<SceneObject> Beckon;
  };
  explicit WaterfallHoldRing(Parts parts) : _parts(std::move(parts)) {}

private:
  void Awake() override;
  void LateUpdate() override;

  Parts _parts;
  Vec3 _home{0};
  float _size = 1;
  float _shown = 0;
  float _beckoning = 0;
  float _untouchedFor = 0;
};

}  // namespace perch
