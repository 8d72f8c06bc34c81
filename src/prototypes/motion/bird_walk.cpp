/*
 * Moves the bird along a closed round of waypoints, one stretch for each accepted press. WalkOn
 * picks the stretch and resets the progress, and Travel then advances it and derives the position
 * and both pivot turns from that one number. Progress is a share of the stretch, so a long one
 * takes as long as a short one.
 */
#include "prototypes/motion/bird_walk.h"

#include "engine/input/input.h"

namespace perch {
namespace {

constexpr float NEARLY_THERE = 0.98f;
constexpr Vec3 FORWARD{0, 0, 1};

}  // namespace

void BirdWalk::WalkOn() {
  if (_travelling || _parts.waypoints.empty()) return;
  _lastWaypoint = _currentWaypoint;
  // Wraps round: with three waypoints the targets run 1, 2, 0.
  _currentWaypoint = (_currentWaypoint + 1) % _parts.waypoints.size();
  _progress = 0;
  _travelling = true;
}

void BirdWalk::Update() {
  for (const Leg& leg : _parts.legs) TurnTowardsFoot(leg);
  if (_travelling) Travel();
  if (Input::KeyDown(Key::Space)) WalkOn();
}

void BirdWalk::TurnTowardsFoot(const Leg& leg) const {
  const Vec3 wanted = Normalised(leg.foot->Position() - leg.leg->Position());
  const float radians = AngleBetween(leg.leg->Forward(), wanted) * DEG_TO_RAD;
  // Already aimed. Going on would divide by zero below.
  if (radians <= 0) return;
  const Quat now = leg.leg->Rotation();
  const Quat aimed = FromToRotation(leg.leg->Forward(), wanted) * now;
  // The share of the turn that fits in this frame: at 1 radian a second, 0.02 seconds and 0.1
  // radians to go, it is 0.2. The clamp stops the leg from swinging past the foot.
  leg.leg->SetRotation(
      Slerp(now, aimed, Clamp01(_settings.footAttachSpeed * Time::Delta() / radians)));
}

void BirdWalk::Travel() {
  // The speed curve is read at the current progress, so it must start above 0 or the bird would
  // never set off.
  _progress += _settings.speedCurve.Evaluate(_progress) * _settings.speed * Time::Delta();
  if (_progress > NEARLY_THERE) {
    // Jumps to exactly 1, so the last frame puts the bird on the waypoint itself.
    _progress = 1;
    _travelling = false;
  }
  _parts.bird->SetPosition(Lerp(_parts.waypoints[_lastWaypoint], _parts.waypoints[_currentWaypoint],
                                _settings.movementCurve.Evaluate(_progress)));
  _parts.bodyPivot->SetRotation(
      AngleAxis(_settings.bodyRotationCurve.Evaluate(_progress) * _settings.bodyRotation, FORWARD));
  _parts.headPivot->SetRotation(
      AngleAxis(_settings.headRotationCurve.Evaluate(_progress) * _settings.headRotation, FORWARD));
}

}  // namespace perch
