#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "screens/custom_layout_config.h"

namespace perch {

// Shows or hides its object by platform, once, as it starts. A platform that is not listed leaves
// the object as it is.
class PlatformToggle : public Component {
public:
  struct PlatformState {
    perch::Platform Platform;
    bool State;
  };

  explicit PlatformToggle(std::vector<PlatformState> states) : _states(std::move(states)) {}

private:
  void Start() override {
    const Platform platform = CustomLayoutConfig::Get().GetPlatform();
    for (const PlatformState& state : _states) {
      if (state.Platform == platform) Object().SetActive(state.State);
    }
  }

  std::vector<PlatformState> _states;
};

}  // namespace perch
