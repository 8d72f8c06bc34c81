/*
 * Keeps a locked place for one foot and moves its bone there, at once or in a two-part tween.
 * Places come from the branch, at the point closest to the body shifted by the foot's offset.
 */
#include "body/bird_foot.h"

#include "body/walkable_branch.h"

namespace perch {

void BirdFoot::Init(const SceneObject& root) {
  // The bone's rotation at this moment becomes the default for later landings, so it has to be in
  // its standing pose.
  _root = &root;
  _defaultRotation = _footInfo.Rotation = _bone->Rotation();
  SnapToTargetPoint(root.Position());
}

void BirdFoot::UpdateBranch(WalkableBranch* branch) { _branch = branch; }

Vec3 BirdFoot::GetFootPosition(Vec3 body) const {
  // Without a branch the body's own position serves.
  const Vec3 point = _branch ? _branch->GetClosestPoint(body, _parameters.footOffset) : body;
  return point + _parameters.branchPosOffset;
}

void BirdFoot::SnapToTargetPoint(Vec3 body) {
  tween::Kill(*_bone);
  SetTargetPosition(body);
  SetLockedTransform();
}

void BirdFoot::SetLockedTransform() const {
  _bone->SetPosition(_footInfo.Position).SetRotation(_footInfo.Rotation);
}

void BirdFoot::SetTargetPosition(Vec3 body) {
  _footInfo.Position = GetFootPosition(body);
  _bone->SetPosition(_footInfo.Position);
}

Promise<> BirdFoot::StepToTargetPoint(Vec3 body) {
  StopStepping();
  _moveSequence = Step(body);
  return _moveSequence.Completion();
}

Tween BirdFoot::Step(Vec3 body) {
  // The locked place changes as the step begins, so a foot stopped midway stays in the air until
  // something puts it there.
  _footInfo.Position = GetFootPosition(body);
  const Vec3 top = (_footInfo.Position + Position()) / 2.0f + Vec3(0, _parameters.stepHeight, 0);
  tween::Kill(*_bone);
  const float half = _parameters.stepSpeed;
  return tween::Sequence(*this)
      .Append(tween::Move(*this, *_bone, top, half).SetEase(_parameters.stepUpEase))
      .Append(
          tween::Move(*this, *_bone, _footInfo.Position, half).SetEase(_parameters.stepDownEase));
}

}  // namespace perch
