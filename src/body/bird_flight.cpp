/*
 * Moves the bird and its feet through the air as tweens driven by one routine at a time. The
 * cancellable flights go through Begin, wait for the walk to finish its step, take off, move and
 * touch down; the fly-up stands apart from this. Feet are children of the bird while it carries
 * them and go back to their own parent for standing. Pausing the walk, beating the wings and
 * re-parenting the feet therefore belong together, and each way out of a flight has to undo what
 * it needs to.
 */
#include "body/bird_flight.h"

#include "body/bird_behaviour.h"
#include "body/bird_branch_walk.h"
#include "body/bird_feet.h"
#include "body/bird_movement.h"
#include "body/walkable_branch.h"
#include "core/bird_config.h"
#include "mind/memory_save_load.h"
#include "screens/custom_layout_config.h"

namespace perch {
namespace {

// A bird that lands to stay sinks this far onto its legs.
constexpr float LANDING_CROUCH = 0.05f;
// How far it draws its feet up as it flies off.
constexpr float FEET_TUCKED = 0.08f;
constexpr int ARC_RESOLUTION = 15;

float ForAge(float seconds) {
  return MemorySaveLoad::LastDay() ? seconds * BirdConfig::LAST_DAY_SPEED : seconds;
}

}  // namespace

// The feet's standing parent is read from the left foot here, so this has to run while the feet
// are not yet carried by the bird.
BirdFlight::BirdFlight(Settings settings, BirdFeet& feet, BirdBranchWalk& walk,
                       std::vector<Ref<SceneObject>> wingCovers)
    : _settings(settings),
      _feet(feet),
      _walk(walk),
      _wingCovers(std::move(wingCovers)),
      _feetParent(feet.LeftFoot().FootTransform().Parent()) {}

// Bypasses Begin and leaves _flight and _move alone, which is why StopMoving cannot reach it.
// There is no TouchDown at the end, so the walk stays paused.
Promise<> BirdFlight::FlyUpOffscreen(Vec3 endPos) {
  _flyingUp = true;
  TakeOff();
  for (BirdFoot* foot : _feet->Both()) {
    // Runs after TakeOff, because the height is local to the bird that now carries the foot. By
    // default the tuck takes 0.4 of the 0.8 seconds.
    tween::LocalMoveY(*this, foot->FootTransform(), FEET_TUCKED, _settings.flyAwaySpeed / 2);
  }
  co_await tween::Move(*this, Object(), endPos, ForAge(_settings.flyAwaySpeed))
      .SetEase(_settings.flyAwayEase);
  ParentFeetTo(*_feetParent);
  _flyingUp = false;
  ToggleFlyingAnimation(false);
}

Promise<> BirdFlight::FlyToBranch(Vec3 startPos, Vec3 birdPos,
                                  BirdFoot::TransformInfo leftFootTarget,
                                  BirdFoot::TransformInfo rightFootTarget, bool reverseFeet) {
  return Begin([&] {
    return LandOnTargets({startPos, birdPos, leftFootTarget, rightFootTarget, reverseFeet});
  });
}

Promise<> BirdFlight::FlyToBranch(Vec3 startPos, WalkableBranch& branch, float branchPos) {
  return Begin([&] { return LandOnBranch(startPos, branch, branchPos); });
}

Promise<> BirdFlight::BranchToBranch(WalkableBranch& targetBranch, bool pauseBranchWalkAfter,
                                     float targetBranchPos, bool overrideFlightSpeed,
                                     float flightSpeed, float targetFootScale,
                                     bool customBranchOffset, Vec3 customOffset) {
  targetBranch.Recompute();
  Arc arc{.branch = targetBranch,
          .branchPos = targetBranchPos,
          .seconds = ForAge(overrideFlightSpeed ? flightSpeed : _settings.pathFlightPathSpeed),
          .footScale = targetFootScale,
          .pauseWalkAfter = pauseBranchWalkAfter,
          .offsetAfter = {}};
  // The custom offset counts only if the walk stays paused; otherwise offsetAfter stays empty and
  // FlyArc skips the extra footing.
  if (pauseBranchWalkAfter && customBranchOffset) arc.offsetAfter = customOffset;
  return Begin([&] { return FlyArc(arc); });
}

Promise<> BirdFlight::FlyAlongPath(std::vector<Vec3> points, float duration) {
  return Begin([&] { return FollowPoints(std::move(points), duration); });
}

// The callers' lambdas capture by reference, which holds because `start` runs before Begin
// returns; the routines themselves take their arguments by value, as they live on. The caller
// waits on a separate promise instead of the routine's own completion, so that CancelFlight can
// reject it midway.
Promise<> BirdFlight::Begin(const std::function<Routine()>& start) {
  StopMoving();
  const Promise<> promise = _flightPromise.emplace();
  _flight = start();
  _flight.Completion().Forward(promise);
  return promise;
}

// Unlike LandOnBranch this never calls ToggleFlying(false), so the feet still count as off their
// branch after landing.
Routine BirdFlight::LandOnTargets(Landing landing) {
  co_await _walk->FinishStep();
  co_await Descend(landing);
  TouchDown(false);
}

Routine BirdFlight::LandOnBranch(Vec3 startPos, Ref<WalkableBranch> branch, float branchPos) {
  co_await _walk->FinishStep();
  Landing landing = AimAt(*branch, branchPos);
  landing.start = startPos;
  co_await Descend(landing);
  // The walk gets its new target before TouchDown unpauses it, so it does not resume towards the
  // old one.
  _walk->UpdateTarget(branchPos);
  _feet->ToggleFlying(false);
  TouchDown(false);
}

// The order matters: the feet hang under the bird while it is put at the start, so they come
// along, and are then released so that body and feet can each move to their own place in the
// world. All tweens last equally long, so waiting for the body's is enough.
Tween BirdFlight::Descend(const Landing& landing) {
  TakeOff();
  _feet->SetFeetToLocalPositions(landing.reverseFeet);
  Object().SetPosition(landing.start);
  ParentFeetTo(*_feetParent);

  const float seconds = ForAge(_settings.landingSpeed);
  const Ease ease = _settings.landingEase;
  const auto landFoot = [&](BirdFoot& foot, const BirdFoot::TransformInfo& target) {
    tween::Move(*this, foot.FootTransform(), target.Position, seconds).SetEase(ease);
    tween::Rotate(*this, foot.FootTransform(), target.Rotation, seconds).SetEase(ease);
    // The locked place is set ahead, so that a later SetLockedTransform puts the foot where it
    // landed.
    foot.SetTargetSettings(target);
  };
  landFoot(_feet->LeftFoot(), landing.leftFoot);
  landFoot(_feet->RightFoot(), landing.rightFoot);
  return _move = tween::Move(*this, Object(), landing.bird, seconds).SetEase(ease);
}

Routine BirdFlight::FlyArc(Arc arc) {
  co_await _walk->FinishStep();
  const Landing landing = AimAt(*arc.branch, arc.branchPos);
  BirdBehaviour& behaviour = *Object().Get<BirdBehaviour>();
  behaviour.PauseHopping();
  TakeOff();

  const Vec3 start = Object().Position();
  // The arc passes above the midpoint: from (0, 0, 0) to (2, 1, 0) with a height of 0.55, the top
  // is (1, 1.05, 0).
  const Vec3 top = (start + landing.bird) / 2.0f + Vec3(0, _settings.flightHeight, 0);
  const Vec3 end = landing.bird - Vec3(0, arc.pauseWalkAfter ? LANDING_CROUCH : 0, 0);
  // On the way each foot reaches for its own spot, since no two branches slope alike.
  const auto reach = [&](SceneObject& foot, Vec3 spot) {
    // The feet travel as children of the bird, so the goal is an offset from the body. The bird is
    // still at its start here, so the spot is shifted by start - end before it is made local; once
    // the body reaches the end, the foot is on the spot.
    tween::LocalMove(*this, foot, Object().InverseTransformPoint(start + spot - end), arc.seconds)
        .SetEase(Ease::InOutQuad);
    if (arc.footScale <= 0) return;
    // Divided by the bird's scale, which the foot inherits in flight: a foot scale of 0.5 on a
    // bird of scale 2 needs 0.25.
    tween::Scale(*this, foot, arc.footScale / Object().LocalScale().x, arc.seconds)
        .SetEase(Ease::InOutQuad);
  };
  reach(_feet->LeftFoot().FootTransform(), landing.leftFoot.Position);
  reach(_feet->RightFoot().FootTransform(), landing.rightFoot.Position);
  tween::Kill(Object());
  _move = tween::FollowPath(*this, Object(), {top, end}, arc.seconds, ARC_RESOLUTION)
              .SetEase(Ease::InOutQuad);
  co_await _move;

  ParentFeetTo(*_feetParent);
  _walk->UpdateTarget(arc.branchPos);
  // If the walk is to stay paused, hopping stays paused with it, and whoever asked for that has to
  // resume both.
  if (!arc.pauseWalkAfter) {
    _walk->SnapToNewBranchPosition(arc.branchPos);
    behaviour.UnpauseHopping();
  }
  if (arc.offsetAfter) _walk->QuickLerpToGoodFooting(*arc.offsetAfter);
  TouchDown(arc.pauseWalkAfter);
}

Routine BirdFlight::FollowPoints(std::vector<Vec3> points, float duration) {
  TakeOff();
  _feet->SetFeetToLocalPositions(true);
  _move = tween::FollowPath(*this, Object(), points, duration).SetEase(Ease::InOutQuad);
  co_await _move;
  ParentFeetTo(*_feetParent);
  TouchDown(false);
}

// Feet and walk have to know the branch before the foot targets are asked for, and the body's
// place follows from those targets. The start is where the bird is now; LandOnBranch replaces it.
BirdFlight::Landing BirdFlight::AimAt(WalkableBranch& branch, float branchPos) {
  _feet->UpdateBranch(&branch);
  _walk->UpdateBranch(branch);
  const Vec3 left = _walk->GetFootTargetPosition(true, branchPos);
  const Vec3 right = _walk->GetFootTargetPosition(false, branchPos);
  return {.start = Object().Position(),
          .bird = _walk->GetBirdTargetPosition(left, right),
          .leftFoot = {left, _feet->LeftFoot().DefaultRotation()},
          .rightFoot = {right, _feet->RightFoot().DefaultRotation()},
          .reverseFeet = true};
}

void BirdFlight::TakeOff() {
  _walk->Paused = true;
  ToggleFlyingAnimation(true);
  _feet->ToggleFlying(true);
  ParentFeetTo(Object());
}

void BirdFlight::TouchDown(bool pauseWalk) {
  _walk->Paused = pauseWalk;
  ToggleFlyingAnimation(false);
}

void BirdFlight::CancelFlight() {
  StopMoving();
  // A fly-up cannot be stopped, so its wings beat on until it is over.
  if (!_flyingUp) ToggleFlyingAnimation(false);
  // Rejects through a copy, so that a flight begun in answer to the rejection can replace the
  // member.
  if (const auto flight = _flightPromise) flight->Reject("Flight Interrupted");
}

// The routine is stopped before its tween is killed, so that it cannot go on to touch down. If
// nothing is moving yet, as while the walk finishes its step, the feet have not been taken along
// and stay as they are.
void BirdFlight::StopMoving() {
  _flight.Stop();
  if (!_move.Active()) return;
  _move.Kill();
  for (BirdFoot* foot : _feet->Both()) tween::Kill(foot->FootTransform());
  ParentFeetTo(*_feetParent);
}

Promise<> BirdFlight::GetReadyForFlight() {
  CancelFlight();
  return _walk->FinishStep();
}

void BirdFlight::ParentFeetTo(SceneObject& parent) {
  for (BirdFoot* foot : _feet->Both()) foot->FootTransform().SetParent(parent);
}

void BirdFlight::SetFootScale(const FeetLayout& scale) {
  for (BirdFoot* foot : _feet->Both()) {
    foot->FootTransform().SetLocalScale({scale.Scale, scale.ScaleY, scale.ScaleZ});
  }
}

void BirdFlight::ToggleFlyingAnimation(bool flying) {
  // Only hides the covers: they come back with WingClosed, when the wings have folded.
  if (flying) ShowWingCovers(false);
  auto& movement = *Object().Get<BirdMovement>();
  movement.SetBool("LeftWingFlying", flying);
  movement.SetBool("RightWingFlying", flying);
}

void BirdFlight::ShowWingCovers(bool shown) {
  for (const auto& cover : _wingCovers) cover->SetActive(shown);
}

}  // namespace perch
