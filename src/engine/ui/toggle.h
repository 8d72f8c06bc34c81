#pragma once

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace perch {

// One of several choices. A click switches it on, and the other toggles under its parent off.
class Toggle : public Button {
public:
  using Button::Button;

  bool On() const { return _on; }
  void SetOn(bool on) {
    if (std::exchange(_on, on) == on) return;
    for (Toggle* other : Object().Parent()->GetAllInChildren<Toggle>()) {
      if (on && other != this) other->SetOn(false);
    }
    EventValueChanged.Raise(on);
  }

  Event<bool> EventValueChanged;

private:
  void Awake() override {
    Button::Awake();
    EventClick.Subscribe(*this, [this] { SetOn(true); });
  }

  bool _on = false;
};

}  // namespace perch
