#pragma once

#include "engine/scene/component.h"

namespace perch {

// Fades and switches all the elements on and below its object as one. Groups within groups combine.
// A group that is wholly transparent is neither drawn nor touched.
class CanvasGroup : public Component {
public:
  CanvasGroup() = default;
  explicit CanvasGroup(float alpha) : Alpha(alpha) {}

  // Sets both flags.
  void SetTouchable(bool touchable) { Interactable = BlocksPointer = touchable; }

  float Alpha = 1;
  bool Interactable = true;   // Its buttons answer. When off, they still cover what lies behind.
  bool BlocksPointer = true;  // When off, touches pass through it.
};

}  // namespace perch
