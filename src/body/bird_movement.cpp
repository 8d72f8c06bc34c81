/*
 * Moves the bird's joints from what its behaviour reports. Events set the current motion data,
 * state, pose and tickling; LateUpdate then swings each joint around its start rotation and blends
 * in the tickle. A custom pose takes the joints over with tweens, and afterwards the rotations it
 * left become the new start. The feeding fields hold back several of these changes while they are
 * set.
 */
#include "body/bird_movement.h"

#include "body/bird_behaviour.h"
#include "body/bird_feet.h"
#include "body/bird_tickler.h"
#include "body/walkable_branch.h"
#include "core/bird_config.h"
#include "core/util/wave_utils.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "mind/bird_brain.h"
#include "mind/memory_save_load.h"

namespace perch {
namespace {

constexpr float LAST_DAY_ANIMATOR_SPEED = 0.8f;
// Above these strengths the tickle dance takes over the joints, and holds back the chatter.
constexpr float DANCING = 0.05f;
[[maybe_unused]] constexpr float PREOCCUPIED = 0.4f;

// A quaternion and its negative are the same turn, so flipping one makes the blend go the short
// way round. Normalising restores the length that a straight blend loses.
Quat Blend(Quat from, Quat to, float amount) {
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(glm::lerp(from, to, Clamp01(amount)));
}

// Pace scales both frequency and size: at 0.5 the joint swings half as often and half as far.
Quat Swing(const Motion& motion, Vec3 axis, float pace) {
  return AngleAxis(WaveUtils::SmoothSineWave(0, motion.Frequency * pace, motion.Magnitude * pace),
                   axis);
}

}  // namespace

BirdMovement::BirdMovement(Settings settings, Parts parts)
    : _settings(std::move(settings)),
      _parts(std::move(parts)),
      _currentData(_settings.idleAnimData),
      _ticklePose(_settings.poseLibrary.Find("Tickle")) {
  // Reads the joints as they stand, so the skeleton has to be in its rest pose when this is
  // constructed.
  GetStartRotations();
}

void BirdMovement::GetStartRotations() {
  for (const Joint joint : JOINTS) _startRotations[joint] = _parts.joints[joint]->LocalRotation();
}

void BirdMovement::Awake() { SetCentreBranch(true); }

void BirdMovement::OnEnable() {
  BirdBehaviour& behaviour = *_parts.behaviour;
  behaviour.EventAnimChanged.Subscribe(*this, &BirdMovement::BirdAnimChanged);
  behaviour.EventStateChanged.Subscribe(*this, &BirdMovement::BirdStateChanged);
  behaviour.EventCustomPose.Subscribe(*this, &BirdMovement::SetPose);
  behaviour.EventTickleStateChanged.Subscribe(*this, &BirdMovement::SetTickling);
  behaviour.EventFeedingTime.Subscribe(*this, &BirdMovement::SetFeedingTime);
}

void BirdMovement::OnDisable() {
  if (!_parts.behaviour) return;
  BirdBehaviour& behaviour = *_parts.behaviour;
  behaviour.EventAnimChanged.Unsubscribe(*this);
  behaviour.EventStateChanged.Unsubscribe(*this);
  behaviour.EventCustomPose.Unsubscribe(*this);
  behaviour.EventTickleStateChanged.Unsubscribe(*this);
  behaviour.EventFeedingTime.Unsubscribe(*this);
}

void BirdMovement::Init() {
  _parts.feet->Init(Object(), _parts.branch.Get());
  _parts.behaviour->Init();
  _lastDay = MemorySaveLoad::LastDay();
  auto* animator = Object().Get<Animator>();
  if (_lastDay && animator) animator->Speed = LAST_DAY_ANIMATOR_SPEED;
  // Raised last, so that listeners find feet, behaviour and animator set up.
  EventInitialised.Raise();
}

void BirdMovement::SetExcitedFlaps(bool flaps) { _parts.behaviour->SetExcitedFlaps(flaps); }

void BirdMovement::AllowHopping() { _parts.behaviour->UnpauseHopping(); }

void BirdMovement::SetCentreBranch(bool centreBranch) {
  _centreBranch = centreBranch;
  _parts.behaviour->SetCenterBranch(centreBranch);
}

void BirdMovement::SetCurrentBranch(WalkableBranch& branch) {
  _parts.branch = branch;
  _parts.feet->UpdateBranch(&branch);
}

void BirdMovement::SetTrigger(std::string_view triggerName) {
  if (auto* animator = Object().Get<Animator>()) animator->SetTrigger(triggerName);
}

void BirdMovement::SetBool(std::string_view boolName, bool boolValue) {
  if (auto* animator = Object().Get<Animator>()) animator->SetBool(boolName, boolValue);
}

void BirdMovement::BirdAnimChanged(const BirdAnimData* motion) {
  // While _lastBiteTime is set the change is dropped, not kept for later; the same goes for the
  // state below.
  if (!_lastBiteTime) _currentData = motion;
}

void BirdMovement::BirdStateChanged(BirdState state) {
  if (!_lastBiteTime) _currentState = state;
}

void BirdMovement::SetPose(std::string_view poseName, float speed) {
  // A pose asked for during another's blend must not store Transitioning as the state to return
  // to, or the joints would never swing again.
  if (_currentState != BirdState::Transitioning) _preTransitionState = _currentState;
  _currentState = BirdState::Transitioning;
  const BirdPoseData* pose = _settings.poseLibrary.Find(poseName);
  if (!pose) return Log::Warning("Pose {} not found!", poseName);
  _pose = pose->Pose;
  // Otherwise the older blend would wake first and end the transition too early.
  _poseBlend.Stop();
  _poseBlend = BlendToPose(*pose, speed);
}

// The pose is held by reference across the waits, so it has to outlive the blend; SetPose passes
// one from the pose library.
Routine BirdMovement::BlendToPose(const BirdPoseData& pose, float seconds) {
  const Ease ease = _settings.poseLerpEase;
  for (const Joint joint : JOINTS) {
    SceneObject& bone = GetTransformForJoint(joint);
    tween::Kill(bone);
    tween::LocalMove(*this, bone, pose.Joints[joint].Position, seconds).SetEase(ease);
    tween::LocalRotate(*this, bone, pose.Joints[joint].Rotation, seconds).SetEase(ease);
  }
  co_await Seconds(seconds);
  // The motions swing around the skeleton as the blend left it, once its tweens have ended.
  co_await EndOfFrame();
  GetStartRotations();
  _currentState = _preTransitionState;
}

// Each call adds one frame's worth of change, so the speeds are per second only if it is called
// once a frame: a tickleSpeed of 2 and a frame of 0.02 seconds add 0.04. The dance grows only
// while the tickle is above its threshold, and shrinks otherwise.
void BirdMovement::SetTickling(bool tickling) {
  if (_feedingTime) return;
  const auto change = [this](bool rising) {
    return Time::Delta() * (rising ? _settings.tickleSpeed : -_settings.stopTickleSpeed);
  };
  const float strength = (_tickling ? _tickleStrength : 0) + change(tickling);
  _tickling = tickling;
  _tickleStrength = Clamp01(strength);
  _tickleDanceStrength =
      Clamp01(_tickleDanceStrength + change(strength > BirdTickler::TICKLE_THRESHOLD));
}

void BirdMovement::LateUpdate() {
  using enum BirdState;
  const BirdState state = _currentState;
  // In other states the joints are left alone; during Transitioning the tweens of BlendToPose own
  // them.
  if (_currentData && (state == Idle || state == Bouncing || state == Moving || state == Eating)) {
    MoveJoints();
  }
  StepFeeding();
}

void BirdMovement::MoveJoints() {
  if (Brain && !_feedingTime) Brain->SetPreoccupied(_tickleDanceStrength > PREOCCUPIED);

  const BirdAnimData& data =
      _tickleDanceStrength > DANCING ? *_settings.ticklingAnimData : *_currentData;
  const float pace = _lastDay ? BirdConfig::LAST_DAY_DANCE_FREQUENCY : 1;
  const bool inTicklePose = _tickleStrength > BirdTickler::TICKLE_THRESHOLD;

  for (const AllAxisMotion& motion : data.Motions) {
    const Quat start = _startRotations[motion.Joint];
    // Without a tickle pose the start rotation stands in, and the blends below still work.
    const Quat tickled = _ticklePose ? _ticklePose->Joints[motion.Joint].Rotation : start;
    const Quat swung = (inTicklePose ? tickled : start) * Swing(motion.XMotion, {1, 0, 0}, pace) *
                       Swing(motion.YMotion, {0, 1, 0}, pace) *
                       Swing(motion.ZMotion, {0, 0, 1}, pace);
    // Up to the threshold the joint swings around its start and leans towards the tickle pose with
    // the tickle's strength. Beyond it the swing is around the tickle pose itself and grows with
    // the dance: at a dance strength of 0 the joint rests in the pose, at 1 it swings fully.
    const Quat target = inTicklePose ? Blend(tickled, swung, _tickleDanceStrength)
                                     : Blend(swung, tickled, _tickleStrength);
    SceneObject& bone = GetTransformForJoint(motion.Joint);
    // Covers part of the remaining way each frame: with a smoothing of 5 and a frame of 0.02
    // seconds, a tenth. Blend clamps the amount, so a long frame lands on the target and not past
    // it.
    bone.SetLocalRotation(
        Blend(bone.LocalRotation(), target, Time::Delta() * _settings.motionSmoothing));
  }
}

}  // namespace perch
