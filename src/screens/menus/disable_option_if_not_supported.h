#pragma once

#include "core/haptics_manager.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace perch {

// Hides a setting's row on a device that lacks what the setting is about.
class DisableOptionIfNotSupported : public Component {
public:
  enum class OptionType { Haptics, Tilt };

  explicit DisableOptionIfNotSupported(OptionType option) : _option(option) {}

private:
  void Awake() override {
    Object().SetActive(_option == OptionType::Haptics ? HapticsManager::IsSupported()
                                                      : Input::RotationRate().has_value());
  }

  OptionType _option;
};

}  // namespace perch
