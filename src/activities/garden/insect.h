#pragma once

#include "engine/render/sprite_renderer.h"

namespace perch {

// A bee or a butterfly. It roams about the place where it starts, facing the way that it flies. Its
// sprite faces right.
class Insect : public Component {
public:
  // A butterfly's wings are seen to beat.
  Insect(SpriteRenderer& sprite, bool flaps) : _sprite(sprite), _flaps(flaps) {}

private:
  void Awake() override { _home = Object().LocalPosition(); }
  void Update() override {
    const float t = Time::Now() + _home.x * 7;
    const Vec3 roam{std::sin(t * 0.37f) + 0.35f * std::sin(t * 1.1f),
                    0.4f * std::sin(t * 0.83f) + 0.04f * std::sin(t * 9), 0};
    _sprite.FlipX = _home.x + roam.x < Object().LocalPosition().x;
    Object().SetLocalPosition(_home + roam).SetLocalEuler({0, 0, 9 * std::sin(t * 13)});
    if (_flaps) Object().SetLocalScale({1, 0.7f + 0.3f * std::sin(t * 18), 1});
  }

  SpriteRenderer& _sprite;
  bool _flaps;
  Vec3 _home{0};
};

}  // namespace perch
