#pragma once

#include <map>

#include "engine/scene/component.h"
#include "screens/custom_layout_config.h"

namespace perch {

// Shows or hides its object by platform, once, as it starts. A platform that is not listed leaves
// the object as it is.
class PlatformToggle : public Component {
public:
  explicit PlatformToggle(std::map<Platform, bool> states) : _states(std::move(states)) {}

private:
  void Start() override {
    const auto state = _states.find(CustomLayoutConfig::Get().GetPlatform());
    if (state != _states.end()) Object().SetActive(state->second);
  }

  std::map<Platform, bool> _states;
};

}  // namespace perch
