#pragma once

#include <string>

#include "engine/scene/component.h"

namespace perch {

// Spreads rings on the pond: where the water is touched, and wherever a toy asks for one.
class WaterRipples : public Component {
public:
  struct Settings {
    // Carries a sprite renderer, and lies on the water.
    Template waterRipple;
    Vec2 maxRipSize{0.16f, 0.24f};
    float ripScaleSpeed = 1.9f;
    std::string thinSprite;
  };
  explicit WaterRipples(Settings settings) : _settings(std::move(settings)) {}

  void CreateRipple(Vec3 position, bool thinRipple);
  void CreateRipple(Vec3 position, float startScale, float endScale, float seconds,
                    bool thinRipple);
  // The ring that spreads from under a lily pad.
  void CreatePadRipple(const SceneObject& pad, float startScale, float endScale, bool thinRipple);

private:
  void Update() override;

  Settings _settings;
};

}  // namespace perch
