#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace perch {

// Sends ring after ring across the pool under the waterfall. The rings are its object's children.
class WaterfallRipples : public Component {
public:
  struct Settings {
    // Adds a renderer whose material has "_Fade".
    Template ripple;
    float minTimeBetweenRips = 1;
    float maxTimeBetweenRips = 1.8f;
    // The seconds that a ring lasts.
    float rippleSpeed = 6;
    Ease rippleEase = Ease::OutSine;
    Vec3 rippleMaxScale{1};
    // The object's scale along z.
    float width = 1;
  };

  explicit WaterfallRipples(Settings settings) : _settings(std::move(settings)) {}

private:
  void OnEnable() override { Spread(); }
  Routine Spread();
  void SpawnRipple();

  Settings _settings;
};

}  // namespace perch
