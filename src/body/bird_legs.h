#pragma once

#include <array>

#include "engine/scene/component.h"

namespace perch {

// Stretches a leg from each foot to a hip, wherever the two have got to, so that no gap opens.
class BirdLegs : public Component {
public:
  // A leg is a child of the bird, drawn upwards from its ankle. The rear hip comes first.
  struct Parts {
    std::array<Ref<SceneObject>, 2> feet;
    std::array<Ref<SceneObject>, 2> hips;
    std::array<Ref<SceneObject>, 2> legs;
  };

  BirdLegs(float ankleHeight, float legLength, Parts parts)
      : _ankleHeight(ankleHeight), _legLength(legLength), _parts(std::move(parts)) {}

protected:
  void LateUpdate() override;

private:
  float _ankleHeight;
  float _legLength;
  Parts _parts;
};

}  // namespace perch
