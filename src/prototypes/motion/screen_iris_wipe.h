#pragma once

#include "pond/iris_wipe_blend_shape.h"

namespace perch {

// The iris as it was first made: the same moves, shown by scaling a mask within a cover.
class ScreenIrisWipe : public IrisWipeBlendShape {
public:
  // The mask is at a scale of 1 when the iris is open.
  ScreenIrisWipe(Settings settings, SceneObject& cover, SceneObject& mask)
      : IrisWipeBlendShape(settings, cover) {
    EventWeightChanged.Subscribe(mask, [&mask](float weight) { mask.SetLocalScale(weight / 100); });
  }
};

}  // namespace perch
