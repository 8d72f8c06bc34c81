#pragma once

#include "engine/ui/pointer_target.h"

namespace perch {

// A pointer target that gives way under the finger and reports clicks. Only its face is scaled, so
// the button's own object is free to be moved and scaled, and the touchable area stays put.
class Button : public PointerTarget {
public:
  explicit Button(SceneObject* face = nullptr) : _face(face) {}

  SceneObject* Face() const { return _face.Get(); }

  Event<> EventClick;
  float PressedScale = 0.92f;

protected:
  void Awake() override;
  void OnDisable() override;

private:
  void ShowPressed(bool pressed);

  Ref<SceneObject> _face;
  bool _held = false;
};

}  // namespace perch
