/*
 * Turns an object by the phone's rotation rate, within limits about its local axes, and eases it
 * back to the world rotation it had in Awake once the phone has been still long enough.
 */
#include "body/gyro_camera_tilt.h"

#include "core/bird_core.h"
#include "core/save/settings_save_load.h"
#include "engine/input/input.h"

namespace perch {
namespace {

// A phone that turns more slowly than this, in radians a second, counts as still.
constexpr float STILL_RATE = 1;
constexpr float IDLE_TIME = 4;

}  // namespace

void GyroCameraTilt::Awake() { _startRotation = Object().Rotation(); }

void GyroCameraTilt::OnEnable() { BirdCore::Get().SubscribeSettingsListener(*this); }

void GyroCameraTilt::OnDisable() { BirdCore::Get().UnsubscribeSettingsListener(*this); }

void GyroCameraTilt::Start() { SettingsUpdated(); }

void GyroCameraTilt::SettingsUpdated() {
  _tiltLevel = SettingsSaveLoad::GetTiltLevel();
  // Update returns early at level 0, so nothing there would bring the object back.
  if (_tiltLevel == 0) Object().SetRotation(_startRotation);
}

void GyroCameraTilt::Update() {
  const auto rate = Input::RotationRate();
  if (_tiltLevel <= 0 || !rate) return;

  const Quat current = Object().Rotation();
  Vec3 angles = ToEuler(Object().LocalRotation() *
                        Euler({rate->x * _settings.yIntensity, rate->y * _settings.xIntensity, 0}));
  // Brings each angle into -180 to 180 before the clamp, so 359 counts as -1 and is not cut to the
  // upper limit.
  for (int axis = 0; axis < 3; ++axis) angles[axis] = DeltaAngle(0, angles[axis]);
  // This pose is set just to read it back as a world rotation; the Slerp below starts from the old
  // one.
  Object().SetLocalEuler(glm::clamp(angles, -_settings.limits, _settings.limits));
  const Quat turned = Object().Rotation();

  _timeIdle = glm::length(*rate) < STILL_RATE ? std::min(_timeIdle + Time::Delta(), IDLE_TIME) : 0;
  const bool idle = _timeIdle >= IDLE_TIME;
  const float lively = _tiltLevel == 1 ? _settings.easing : _settings.easingFast;
  const float easing = idle ? _settings.easingIdle : lively;
  Object().SetRotation(Slerp(current, idle ? _startRotation : turned, easing * Time::Delta()));
}

}  // namespace perch
