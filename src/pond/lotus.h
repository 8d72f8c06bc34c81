#pragma once

#include "engine/scene/component.h"

namespace perch {

// A lotus leaf. A dot that is dropped on it plays the leaf's own group of notes.
class Lotus : public Component {
public:
  // `plant` is the drawing of the leaf, which turns about the foot of its stalk.
  Lotus(int index, SceneObject& plant) : Index(index), _plant(plant) {}

  // Gives under the weight of a dot, and springs back.
  void Nod() { _struckAt = Time::Precise(); }

  const int Index;

private:
  void Update() override {
    const auto since = static_cast<float>(Time::Precise() - _struckAt);
    const float give = std::sin(since * 17) * std::exp(-since * 4.5f);
    const float breeze = std::sin(Time::Now() * 0.8f + 1.7f * Index);
    _plant->SetLocalEuler({0, 0, 1.2f * breeze + (Index % 2 ? 3 : -3) * give})
        .SetLocalScale({1 + 0.03f * give, 1 - 0.08f * give, 1});
  }

  Ref<SceneObject> _plant;
  double _struckAt = -100;
};

}  // namespace perch
