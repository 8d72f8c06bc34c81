/*
 * Shrinks the face while the button is held, lifts it while the pointer is outside, and passes
 * clicks on as EventClick.
 */
#include "engine/ui/button.h"

#include "engine/tween/tween.h"

namespace perch {

void Button::Awake() {
  EventPointerDown.Subscribe(*this, [this](Vec2) { ShowPressed(_held = true); });
  EventPointerUp.Subscribe(*this, [this](Vec2) { ShowPressed(_held = false); });
  EventPointerEnter.Subscribe(*this, [this](Vec2) {
    if (_held) ShowPressed(true);
  });
  EventPointerExit.Subscribe(*this, [this](Vec2) {
    if (_held) ShowPressed(false);
  });
  EventPointerClick.Subscribe(*this, [this](Vec2) { EventClick.Raise(); });
}

void Button::OnDisable() {
  _held = false;
  tween::KillOwnedBy(*this);
  // The killed tween may have stopped halfway, so the face is put back to full size at once.
  if (_face) _face->SetLocalScale(1);
}

void Button::ShowPressed(bool pressed) {
  if (!_face) return;
  // An earlier press or release may still be running and would set the same scale.
  tween::KillOwnedBy(*this);
  tween::Scale(*this, *_face, pressed ? PressedScale : 1, pressed ? 0.06f : 0.22f)
      .SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
      .SetUnscaled();
}

}  // namespace perch
