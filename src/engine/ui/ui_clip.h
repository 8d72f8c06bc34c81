#pragma once

#include "engine/scene/component.h"

namespace perch {

// Hides whatever of its object's descendants lies outside the object's rectangle, from the eye and
// from touches alike. The rectangle must not be turned against its canvas.
class UiClip : public Component {
public:
  UiClip() = default;
  explicit UiClip(float softness) : Softness(softness) {}

  // Over this distance from the top and bottom edges, small things such as letters fade away.
  float Softness = 0;
};

}  // namespace perch
