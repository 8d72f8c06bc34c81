#pragma once

#include "core/save/save_load.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace perch {

// In developer mode, "=" runs the game at twenty times its speed and "-" at its normal speed.
class TimeEngine : public Component {
  void Update() override {
    const bool faster = Input::KeyDown(Key::Plus);
    if ((faster || Input::KeyDown(Key::Minus)) && SaveLoad::DebugMode()) {
      Time::SetScale(faster ? 20 : 1);
    }
  }
};

}  // namespace perch
