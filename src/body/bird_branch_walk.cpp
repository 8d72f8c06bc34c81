/*
 * Moves the bird along the branch by moving its feet, while Update sets the body between them.
 * HopToNewPosition starts Hop, which awaits one Step at a time, and each step sends off the
 * leading and then the trailing foot through MoveFoot. Cancelling only raises a flag that Hop
 * reads between steps, so the present step is still completed. A hop that runs out ends in
 * SteppingReset, which clears the flags and answers FinishStep.
 */
#include "body/bird_branch_walk.h"

#include <utility>

#include "body/bird_feet.h"
#include "body/walkable_branch.h"

namespace perch {

BirdBranchWalk::BirdBranchWalk(Settings settings, BirdFeet& feet, WalkableBranch* branch)
    : _settings(settings),
      _feet(feet),
      _branch(branch),
      _currentBranchOffset(settings.branchOffset) {}

void BirdBranchWalk::Init() {
  ToggleCentreXOffset(true);
  if (_branch) _branch->InitBranch();
}

void BirdBranchWalk::UpdateBranch(WalkableBranch& branch) { _branch = branch; }

void BirdBranchWalk::ToggleCentreXOffset(bool offset) {
  // Starting from the settings each time brings x back after it has been zeroed.
  _currentBranchOffset = _settings.branchOffset;
  if (!offset) _currentBranchOffset.x = 0;
}

void BirdBranchWalk::Update() {
  if (Paused || !_feet->Initialised()) return;
  Object().SetPosition(_feet->Midpoint() + _currentBranchOffset);
}

Promise<> BirdBranchWalk::HopToNewPosition(float target) {
  _heading = Heading::Nowhere;
  _hopRoutine.Stop();
  const Routine hop = Hop(target);
  // A cancelled hop ends at once, and whoever waited for that may have begun another by now.
  if (hop.Running()) _hopRoutine = hop;
  return hop.Completion();
}

Routine BirdBranchWalk::Hop(float target) {
  const float distance = target - BirdBranchPos;
  // Rounded down, but never below one: going from 0 to 1 with a least length of 0.3 takes 3 steps
  // of a third each, and a distance of 0.2 takes a single step.
  const int steps = std::max(1, static_cast<int>(std::abs(distance) / _settings.minHopDistance));
  _stepping = true;
  for (int step = 0; step < steps && !_hopCancelled; ++step) {
    const float next = BirdBranchPos + distance / static_cast<float>(steps);
    _midStep = true;
    _stepRoutine.Stop();
    _stepRoutine = Step(next, distance >= 0);
    co_await _stepRoutine;
    // Moves on only after the step, so a hop that replaces this one in mid-step measures from
    // where the step began.
    BirdBranchPos = next;
    _midStep = false;
    co_await NextFrame();
  }
  if (_hopCancelled) Log::Info("stopping step here.");
  SteppingReset();
}

Routine BirdBranchWalk::Step(float position, bool leftFootLeads) {
  BirdFoot& leading = leftFootLeads ? _feet->LeftFoot() : _feet->RightFoot();
  BirdFoot& trailing = leftFootLeads ? _feet->RightFoot() : _feet->LeftFoot();
  MoveFoot(leading, position);
  co_await Seconds(leading.StepTime() * _settings.stepOverlap);
  MoveFoot(trailing, position);
  co_await Seconds(trailing.StepTime() * _settings.stepEndOverlap);
}

Routine BirdBranchWalk::MoveFoot(BirdFoot& foot, float position) {
  // Moods ask for hops wherever the bird is; in the air the feet would walk off without it.
  if (_feet->OffBranch() || !_branch) co_return;
  foot.StepToTargetPoint(BodyPoint(position));
  co_await Seconds(foot.StepTime() * 0.9f);
  EventNewFootstep.Raise();
}

void BirdBranchWalk::SteppingReset() {
  _hopCancelled = _stepping = _midStep = false;
  // The flags and the stored promise are cleared before Resolve, so whoever was waiting can begin
  // a new hop or wait again.
  if (const auto waiting = std::exchange(_stepPromise, std::nullopt)) waiting->Resolve();
}

void BirdBranchWalk::HeadInDirection(bool left) {
  const Heading heading = left ? Heading::Left : Heading::Right;
  if (_heading == heading || (left ? BirdBranchPos <= 0.1f : BirdBranchPos >= 0.9f)) return;
  _changeHeadingRoutine.Stop();
  _changeHeadingRoutine = ChangeHeading(heading);
}

Routine BirdBranchWalk::ChangeHeading(Heading heading) {
  // Passing true would stop this very routine.
  CancelHop(false);
  while (_midStep) co_await EndOfFrame();
  _hopRoutine.Stop();
  // The stopped hop can no longer clean up after itself; with _hopCancelled left set, the new hop
  // would end before its first step.
  SteppingReset();
  HopToNewPosition(heading == Heading::Left ? 0 : 1);
  // Set last, since HopToNewPosition clears it.
  _heading = heading;
}

void BirdBranchWalk::CancelHop(bool cancelHeading) {
  // Raised only during a hop, or it would cancel the next one.
  if (_stepping) _hopCancelled = true;
  if (cancelHeading) _changeHeadingRoutine.Stop();
  _heading = Heading::Nowhere;
}

Promise<> BirdBranchWalk::FinishStep() {
  CancelHop(true);
  if (!_stepping) return Promise<>::Resolved();
  return _stepPromise.emplace();
}

void BirdBranchWalk::SnapToNewBranchPosition(float position) {
  if (!_branch) return;
  BirdBranchPos = position;
  _feet->ToggleFlying(false);
  for (BirdFoot* foot : _feet->Both()) foot->SnapToTargetPoint(BodyPoint(position));
}

void BirdBranchWalk::QuickLerpToGoodFooting(Vec3 customOffset) {
  tween::Kill(Object());
  tween::Move(*this, Object(), _feet->Midpoint() + customOffset, 0.5f).SetEase(Ease::OutQuad);
}

Vec3 BirdBranchWalk::GetFootTargetPosition(bool leftFoot, float position) const {
  return (leftFoot ? _feet->LeftFoot() : _feet->RightFoot()).GetFootPosition(BodyPoint(position));
}

Vec3 BirdBranchWalk::GetBirdTargetPosition(Vec3 leftFoot, Vec3 rightFoot) const {
  return (leftFoot + rightFoot) / 2.0f + _currentBranchOffset;
}

// Turns the position round, as 0 is the curve's end: 0.25 lies 0.75 along the curve. Needs a
// branch.
Vec3 BirdBranchWalk::BodyPoint(float position) const {
  return _branch->GetPositionAlongBranch(1 - position) + _currentBranchOffset;
}

}  // namespace perch
