#pragma once

#include "engine/scene/component.h"

namespace perch {

// Reports a finger coming down on its object's collider, whatever lies in front of it.
class ColliderButton : public Component {
public:
  Event<> EventPressed;

private:
  void Update() override;
};

}  // namespace perch
