/*
 * Passes on to both feet what concerns them together: step parameters, the branch, the end of a
 * step, and their places under the flying body.
 */
#include "body/bird_feet.h"

#include "core/bird_config.h"
#include "mind/memory_save_load.h"

namespace perch {

void BirdFeet::Init(const SceneObject& root, WalkableBranch* branch) {
  SetFootParameters();
  UpdateBranch(branch);
  // Each foot snaps to the branch here, so its parameters and its branch have to be set first.
  for (BirdFoot* foot : Both()) foot->Init(root);
  _initialised = true;
}

void BirdFeet::SetFootParameters() {
  BirdFoot::Parameters step = _settings.step;
  // stepSpeed is a duration, so a factor above 1 slows the step.
  if (MemorySaveLoad::LastDay()) step.stepSpeed *= BirdConfig::LAST_DAY_SPEED;
  _rightFoot.SetParameters(step);
  // With an offset of 12 the right foot stands at 12 and the left at -12.
  step.footOffset = -step.footOffset;
  _leftFoot.SetParameters(step);
}

void BirdFeet::UpdateBranch(WalkableBranch* branch) {
  for (BirdFoot* foot : Both()) foot->UpdateBranch(branch);
}

void BirdFeet::ToggleFlying(bool flying) {
  _offBranch = flying;
  for (BirdFoot* foot : Both()) foot->StopStepping();
}

void BirdFeet::SetFeetToLocalPositions(bool reverse) {
  (reverse ? _rightFoot : _leftFoot)
      .FootTransform()
      .SetLocalPosition(_settings.leftFootLocalBirdPos);
  (reverse ? _leftFoot : _rightFoot)
      .FootTransform()
      .SetLocalPosition(_settings.rightFootLocalBirdPos);
}

}  // namespace perch
