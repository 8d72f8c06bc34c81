#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

class WalkableBranch;

// One foot. It locks onto the point of the branch that belongs to a position of the body, and steps
// from one such point to the next in an arc.
class BirdFoot : public Owner {
public:
  // A place in the world.
  struct TransformInfo {
    Vec3 Position{0};
    Quat Rotation{1, 0, 0, 0};
  };
  struct Parameters {
    // How many of the branch's samples the foot stands away from the body.
    int footOffset = 12;
    float stepHeight = 0.1f;
    // Seconds for each half of a step.
    float stepSpeed = 0.11f;
    Ease stepUpEase = Ease::OutSine;
    Ease stepDownEase = Ease::InSine;
    Vec3 branchPosOffset{0};
  };

  explicit BirdFoot(SceneObject& bone) : _bone(bone) {}

  void Init(const SceneObject& root);
  void SetParameters(const Parameters& parameters) { _parameters = parameters; }
  void UpdateBranch(WalkableBranch* branch);

  // Where the foot stands when the body is at that position.
  Vec3 GetFootPosition(Vec3 body) const;
  void SnapToTargetPoint(Vec3 body);
  // The same, but the foot keeps the way it is turned.
  void SetTargetPosition(Vec3 body);
  // Resolves when the foot has landed.
  Promise<> StepToTargetPoint(Vec3 body);
  // Catches up with the body, in a step that StopStepping does not stop.
  Promise<> StepToNextPoint() { return Step(_root->Position()).Completion(); }
  void StopStepping() const { _moveSequence.Kill(); }
  // Changes the locked place without moving the foot.
  void SetTargetSettings(const TransformInfo& info) { _footInfo = info; }
  // Puts the foot at the locked place.
  void SetLockedTransform() const;

  float StepTime() const { return 2 * _parameters.stepSpeed; }
  Vec3 Position() const { return _bone->Position(); }
  SceneObject& FootTransform() const { return *_bone; }
  Quat DefaultRotation() const { return _defaultRotation; }

private:
  Tween Step(Vec3 body);

  Ref<SceneObject> _bone;
  const SceneObject* _root = nullptr;
  Ref<WalkableBranch> _branch;
  Parameters _parameters;
  TransformInfo _footInfo;
  Quat _defaultRotation{1, 0, 0, 0};
  Tween _moveSequence;
};

}  // namespace perch
