/*
 * Lets one finger at a time turn the top of the pad. Update looks for a touch to Grab, then calls
 * Drag each frame until the finger lifts or is gone, when Release hands the top back to physics
 * with the average speed of the latest drag steps.
 */
#include "pond/lilipad.h"

#include <numeric>

#include "core/util/math_utils.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "pond/pond_touch.h"
#include "pond/water_ripples.h"

namespace perch {

Lilipad::Lilipad(Settings settings, WaterRipples& ripples)
    : _settings(settings), _ripples(ripples) {}

void Lilipad::Awake() { _rigidbody = Object().GetInChildren<Rigidbody>(); }

void Lilipad::Update() {
  // The body spins about the world's axis, which is not quite the pad's.
  _rigidbody->Object().SetLocalEuler({0, Yaw(), 0});
  if (_finger) {
    const Touch* touch = Input::FindTouch(*_finger);
    return touch && !touch->Lifted() ? Drag(touch->Position) : Release();
  }
  for (const Touch& touch : Input::Touches()) {
    if (touch.Phase == TouchPhase::Began) Grab(touch.FingerId, touch.Position);
  }
}

void Lilipad::Grab(int finger, Vec2 screenPoint) {
  const auto angle = AngleAt(screenPoint);
  if (!angle || !pond_touch::Hit(*Object().Get<Collider>(), screenPoint)) return;
  _finger = finger;
  _startAngle = *angle;
  _preTouchAngle = Yaw();
  // While held, the top is turned by Drag alone and not by the physics.
  _rigidbody->Kinematic = true;
  _ripples->CreatePadRipple(Object(), _settings.startRippleScale, _settings.endRippleScale, false);
}

void Lilipad::Drag(Vec2 screenPoint) {
  const auto angle = AngleAt(screenPoint);
  if (!angle) return;
  // The top turns by as much as the finger has, from where both began: a yaw of 30 with the finger
  // gone from 80 to 60 gives 30 + 80 - 60 = 50.
  const float yaw = _preTouchAngle + _startAngle - *angle;
  _angularVelocities.push_back(DeltaAngle(Yaw(), yaw) * DEG_TO_RAD / Time::STEP);
  if (_angularVelocities.size() > _settings.angularVelocityBuffer) _angularVelocities.pop_front();
  _rigidbody->Object().SetLocalEuler({0, yaw, 0});
}

void Lilipad::Release() {
  const float sum = std::reduce(_angularVelocities.begin(), _angularVelocities.end());
  // With no steps to average, the divisor is 1 and the speed comes out as 0.
  _rigidbody->AngularVelocity = {0, sum / std::max<size_t>(_angularVelocities.size(), 1), 0};
  _rigidbody->Kinematic = false;
  _finger.reset();
}

std::optional<float> Lilipad::AngleAt(Vec2 screenPoint) const {
  const SceneObject& top = _rigidbody->Object();
  const auto point = Physics::RaycastPlane(pond_touch::View().ScreenPointToRay(screenPoint),
                                           top.Position(), top.Up());
  if (!point) return {};
  // Measured in the frame of the pad, which does not turn with its top; otherwise the drag would
  // shift the very angle it is steered by.
  const Vec3 local = Object().InverseTransformPoint(*point);
  // The very centre has no angle.
  if (local.x == 0 && local.z == 0) return {};
  return MathUtils::OffsetAngleByQuadrant(local, std::atan(local.x / local.z) * RAD_TO_DEG);
}

float Lilipad::Yaw() const { return _rigidbody->Object().LocalEuler().y; }

}  // namespace perch
