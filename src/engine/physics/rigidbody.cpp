/*
 * Moves a body by one step, called from Physics::Step for each enabled body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/app.h"
#include "engine/physics/physics.h"

namespace perch {

void Rigidbody::OnEnable() { App::Current().Get<Physics>()._bodies.push_back(this); }

void Rigidbody::OnDisable() { std::erase(App::Current().Get<Physics>()._bodies, this); }

void Rigidbody::Advance(float seconds) {
  if (Kinematic) return;
  Velocity.y += Physics::GRAVITY * _settings.gravityScale * seconds;
  // Exponential decay slows a body without ever turning it round, whatever the step's length.
  Velocity *= std::exp(-_settings.drag * seconds);
  AngularVelocity *= std::exp(-_settings.angularDrag * seconds);

  Object().SetPosition(Object().Position() + Velocity * seconds);
  const float degrees = glm::length(AngularVelocity) * seconds * RAD_TO_DEG;
  // Multiplying from the left turns about the world's axes. Without spin there is no axis to turn
  // about.
  if (degrees > 0) Object().SetRotation(AngleAxis(degrees, AngularVelocity) * Object().Rotation());
}

}  // namespace perch
