#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

class LilipadSimple;
class ParticleSystem;

// Shows what a musical pad is doing. The flower on it is out of sight while the pad is folded, a
// bud while it is silent, and wide open while it plays. A folded pad stirs in its sleep when it is
// touched.
class LilipadBloom : public Component {
public:
  struct Parts {
    Ref<SceneObject> Body;   // What bobs on the water.
    Ref<SceneObject> Shade;  // What lies on the water round it.
    // Its children are the petals, turned as they stand in full bloom.
    Ref<SceneObject> Flower;
    Ref<ParticleSystem> Notes;
  };
  explicit LilipadBloom(Parts parts) : _parts(std::move(parts)) {}

private:
  // A value that swings towards its target and a little past it.
  struct Spring {
    float Value = 0;
    float Speed = 0;
    void Follow(float target, float stiffness);
  };

  void Awake() override;
  void LateUpdate() override;

  Parts _parts;
  Ref<LilipadSimple> _pad;
  std::vector<float> _petalAngles;
  float _flowerSize = 1;
  Spring _grown, _spread, _dip;
};

}  // namespace perch
