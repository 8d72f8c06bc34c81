#pragma once

#include "engine/render/sprite_renderer.h"

namespace perch {

// Bumbles about the place where it starts, facing the way that it flies. Its sprite faces right.
class Bee : public Component {
public:
  explicit Bee(SpriteRenderer& sprite) : _sprite(sprite) {}

private:
  void Awake() override { _home = Object().LocalPosition(); }
  void Update() override {
    const float t = Time::Now() + _home.x * 7;
    const Vec3 roam{std::sin(t * 0.37f) + 0.35f * std::sin(t * 1.1f),
                    0.4f * std::sin(t * 0.83f) + 0.04f * std::sin(t * 9), 0};
    _sprite.FlipX = _home.x + roam.x < Object().LocalPosition().x;
    Object().SetLocalPosition(_home + roam).SetLocalEuler({0, 0, 9 * std::sin(t * 13)});
  }

  SpriteRenderer& _sprite;
  Vec3 _home{0};
};

}  // namespace perch
