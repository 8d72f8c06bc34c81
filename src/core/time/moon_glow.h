#pragma once

#include "core/time/moon.h"
#include "engine/render/sprite_renderer.h"

namespace perch {

// Light that the moon casts, as its halo and its path on the lake: the sprite on this object keeps
// in line with the moon and is as bright as the moon is.
class MoonGlow : public Component {
public:
  struct Settings {
    // How much of its light it loses at the bottom of each slow flicker.
    float shimmer = 0;
    float phase = 0;
  };

  MoonGlow(const Settings& settings, Moon& moon) : _settings(settings), _moon(moon) {}

private:
  void Awake() override { _renderer = Object().Get<SpriteRenderer>(); }
  void LateUpdate() override {
    const float flicker = (std::sin(Time::Now() * 1.3f + _settings.phase) + 1) / 2;
    const float light = _moon->Brightness() * (1 - _settings.shimmer * flicker);
    _renderer->SetEnabled(light > 0);
    _renderer->SetAlpha(light);
    Vec3 position = Object().Position();
    position.x = _moon->Object().Position().x;
    Object().SetPosition(position);
  }

  Settings _settings;
  Ref<Moon> _moon;
  Ref<SpriteRenderer> _renderer;
};

}  // namespace perch
