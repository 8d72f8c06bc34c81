/*
 * Moves an object between its default and target local positions, at once or by a tween.
 */
#include "core/camera/camera_move.h"

#include "engine/tween/tween.h"

namespace perch {

void CameraMove::SetPosition(bool atTarget) {
  // A tween still running would go on moving the object away from the position set here.
  tween::Kill(Object());
  Object().SetLocalPosition(atTarget ? _settings.targetPos : _defaultPos);
}

void CameraMove::Move(bool toTarget, bool fast) {
  MoveTo(toTarget ? _settings.targetPos : _defaultPos,
         fast ? _settings.moveSpeedFast : _settings.moveSpeed, Ease::InOutQuad);
}

void CameraMove::MoveSlowDefault() {
  MoveTo(_defaultPos, _settings.moveSpeedSlow, Ease::InOutQuad);
}

void CameraMove::MoveExtraFast() {
  MoveTo(_defaultPos, _settings.moveSpeedExtraFast, Ease::OutQuint);
}

void CameraMove::MoveTo(Vec3 position, float seconds, Ease ease) {
  // Ends the move under way, so two tweens never pull at the object together.
  tween::Kill(Object());
  tween::LocalMove(*this, Object(), position, seconds).SetEase(ease);
}

}  // namespace perch
