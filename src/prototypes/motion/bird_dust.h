#pragma once

#include "engine/scene/component.h"

namespace perch {

// The first try at the down that a tickle raises: a speck that is thrown across the bird and falls.
// Its speeds are for each step, so keep it under a parent that is scaled far down.
class BirdDust : public Component {
public:
  static constexpr float GRAVITY = 9.81f;
  static constexpr float LAUNCH_SPEED = 10;
  static constexpr float LIFETIME = 3;

  void Appear(Vec3 hitPoint, Vec3 birdCentre) {
    _velocity = Normalised(hitPoint - birdCentre) * LAUNCH_SPEED;
  }

private:
  void Update() override {
    if (Time::Delta() == 0) return;
    _velocity += Vec3(1, GRAVITY, 1) * Time::Delta();
    Log::Info("VELOCITY ({:.1f}, {:.1f}, {:.1f})", _velocity.x, _velocity.y, _velocity.z);
    Object().SetLocalPosition(Object().LocalPosition() - _velocity * Time::Scale());
    _lifeTime += Time::Delta();
    if (_lifeTime >= LIFETIME) Object().Destroy();
  }

  Vec3 _velocity;
  float _lifeTime = 0;
};

}  // namespace perch
