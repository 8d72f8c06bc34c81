#include "body/bird_legs.h"

namespace perch {

void BirdLegs::LateUpdate() {
  std::array<Vec3, 2> ankles;
  for (size_t i = 0; i < ankles.size(); ++i) {
    ankles[i] =
        Object().InverseTransformPoint(_parts.feet[i]->TransformPoint({0, _ankleHeight, 0}));
  }
  // Which foot is in front depends on the way that the bird faces along its branch.
  if (ankles[0].z > ankles[1].z) std::swap(ankles[0], ankles[1]);

  for (size_t i = 0; i < ankles.size(); ++i) {
    const Vec3 leg = Object().InverseTransformPoint(_parts.hips[i]->Position()) - ankles[i];
    _parts.legs[i]
        ->SetLocalPosition(ankles[i])
        .SetLocalEuler({std::atan2(leg.z, leg.y) * RAD_TO_DEG, 0, 0})
        .SetLocalScale({1, glm::length(leg) / _legLength, 1});
  }
}

}  // namespace perch
