/*
 * Hears the walk's footstep event only while enabled; on an object without a BirdBranchWalk it
 * subscribes to nothing.
 */
#include "audio/bird_foley.h"

#include "body/bird_branch_walk.h"

namespace perch {

void BirdFoley::OnEnable() {
  if (auto* walk = Object().Get<BirdBranchWalk>()) {
    walk->EventNewFootstep.Subscribe(*this, &BirdFoley::TriggerStep);
  }
}

void BirdFoley::OnDisable() {
  if (auto* walk = Object().Get<BirdBranchWalk>()) walk->EventNewFootstep.Unsubscribe(*this);
}

}  // namespace perch
