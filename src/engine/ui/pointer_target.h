#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace perch {

// Makes its object's rectangle touchable, and reports what the finger does there. It also hears of
// touches on blocking graphics below its object. Each event carries the point on the screen. The
// interface follows one finger at a time, and a finger hovers only while it is down.
class PointerTarget : public Component {
public:
  // In the order in which a tap raises them.
  Event<Vec2> EventPointerEnter;
  Event<Vec2> EventPointerDown;
  Event<Vec2> EventPointerDrag;     // The press began here, and has moved to anywhere.
  Event<Vec2> EventPointerUp;       // The press began here, and has ended anywhere.
  Event<Vec2> EventPointerRelease;  // The press began anywhere, and has ended here.
  Event<Vec2> EventPointerClick;    // The press began and ended here.
  Event<Vec2> EventPointerExit;

  // When off, it still covers what lies behind it.
  bool Interactable = true;
};

}  // namespace perch
