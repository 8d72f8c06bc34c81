#pragma once

#include "engine/scene/component.h"

namespace perch {

// Lets its object fall, drift and spin. It passes through everything.
class Rigidbody : public Component {
public:
  struct Settings {
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
  };
  explicit Rigidbody(Settings settings) : _settings(settings) {}

  // A force acts for one step; an impulse changes the speed at once.
  void AddForce(Vec3 force) { AddImpulse(force * Time::STEP); }
  void AddImpulse(Vec3 impulse) { Velocity += impulse / _settings.mass; }

  Vec3 Velocity;
  Vec3 AngularVelocity;    // In radians a second, about the world's axes.
  bool Kinematic = false;  // Moved by other code only.

private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds);

  Settings _settings;
};

}  // namespace perch
