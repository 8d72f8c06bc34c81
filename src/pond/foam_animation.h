#pragma once

#include "core/util/wave_utils.h"
#include "engine/scene/component.h"

namespace perch {

// A bubble that swells and vanishes, over and over.
class FoamAnimation : public Component {
public:
  struct Settings {
    float offset = 0;
    float magnitude = 1;
    float frequency = 2;
  };

  explicit FoamAnimation(const Settings& settings) : _settings(settings) {}

private:
  void Update() override {
    Object().SetLocalScale(std::abs(
        WaveUtils::SmoothSineWave(_settings.offset, _settings.frequency, _settings.magnitude)));
  }

  Settings _settings;
};

}  // namespace perch
