/*
 * Reacts to named moments of the animation: they start and stop the parent's following of the eye,
 * play the sounds and end the tear.
 */
#include "body/tear_drop.h"

#include "engine/animation/animator.h"

namespace perch {

void TearDrop::Awake() {
  GenericMusicPlayer::Awake();
  Object().Get<Animator>()->EventClip.Subscribe(*this, &TearDrop::OnMoment);
}

void TearDrop::LateUpdate() {
  if (_followingEye && _eye) Object().Parent()->SetPosition(_eye->Position() + _tearsOffset);
}

void TearDrop::OnMoment(const std::string& name) {
  if (name == "FollowEye") _followingEye = true;
  if (name == "StopFollow") _followingEye = false;
  if (name == "DropStart") PlayOneOf("bird/tear_drop");
  if (name == "DropEnd") PlayOneOf("bird/tear_land");
  // Until destruction is allowed this moment does nothing, so the tear lives on.
  if (name == "DestroySelf" && AllowedToDestroy) Object().Parent()->Destroy();
}

}  // namespace perch
