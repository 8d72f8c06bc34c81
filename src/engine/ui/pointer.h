#pragma once

#include <vector>

#include "engine/async/ref.h"
#include "engine/math/math.h"

namespace perch {

class Canvas;
class PointerTarget;
class SceneObject;

// Finds the interface elements under the finger and sends them its events. Points are in pixels
// from the window's bottom left.
class Pointer {
public:
  // The objects at a point that have a pointer target or a blocking graphic, topmost first.
  static std::vector<SceneObject*> ElementsAt(Vec2 screenPoint);
  static bool IsOverUi(Vec2 screenPoint) { return !ElementsAt(screenPoint).empty(); }
  // Whether any finger is on an element, or has just left it.
  static bool IsOverUi();
  // What would answer a touch at the point, or null.
  static PointerTarget* TargetAt(Vec2 screenPoint);

  // The phase of a step that follows input.
  void Step();

private:
  friend class Canvas;
  static constexpr int NO_FINGER = -1;

  void Hover(PointerTarget* target);
  void Release(bool cancelled);

  std::vector<Canvas*> _canvases;
  int _finger = NO_FINGER;
  Vec2 _position{0};
  Ref<PointerTarget> _hovered;
  Ref<PointerTarget> _pressed;
};

}  // namespace perch
