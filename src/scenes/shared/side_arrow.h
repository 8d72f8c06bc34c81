#pragma once

namespace perch {

class Button;
class CanvasGroup;
class SceneObject;
class UiImage;

struct SideArrow {
  Button& Control;
  CanvasGroup& Group;
  UiImage& Picture;
};

// The "Left Arrow" or "Right Arrow" at that edge of `root`, whose rectangle fills the screen, so
// far above its middle. It starts hidden and untouchable.
SideArrow AddSideArrow(SceneObject& root, bool left, float height);

}  // namespace perch
