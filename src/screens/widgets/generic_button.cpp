/*
 * Turns pointer events into a swell and a press: arriving selects the button, leaving deselects
 * it, and letting go while it is selected raises the index.
 */
#include "screens/widgets/generic_button.h"

namespace perch {

void GenericButton::Awake() {
  EventPointerEnter.Subscribe(*this, [this](Vec2) { _swell.Select(true); });
  EventPointerExit.Subscribe(*this, [this](Vec2) { _swell.Select(false); });
  EventPointerDown.Subscribe(*this, [this](Vec2) {
    _clickedDown = true;
    _swell.Select(true);
  });
  EventPointerUp.Subscribe(*this, [this](Vec2) { PointerUp(); });
  EventPointerRelease.Subscribe(*this, [this](Vec2) { PointerUp(); });
}

void GenericButton::PointerUp() {
  // Read before the state is cleared below. A second up or release then finds nothing selected and
  // raises nothing.
  const bool pressed = _swell.Selected() && (_settings.easyClick || _clickedDown);
  _swell.Select(false);
  _clickedDown = false;
  if (pressed) EventButtonSelected.Raise(_settings.index);
}

}  // namespace perch
