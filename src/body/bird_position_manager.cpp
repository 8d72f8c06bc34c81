/*
 * Turns each request for a screen or a branch into a routine that waits for the bird to be free,
 * flies it and settles it. A new request first drops the running one, then keeps its own routine
 * in _request and returns its completion. Place picks one of three landings; FlyUpAndPlace flies
 * off the screen and then runs Place itself. _requested is the goal of the latest request, while
 * _targetPosition and _perched tell where the bird was last sent and whether it arrived.
 * Initialise must come first, since it records the rotation and scale that the middle landing
 * restores.
 */
#include "body/bird_position_manager.h"

#include "body/bird_behaviour.h"
#include "body/bird_branch_walk.h"
#include "body/bird_feet.h"
#include "body/bird_flight.h"
#include "body/bird_movement.h"
#include "body/walkable_branch.h"
#include "mind/memory_save_load.h"
#include "pond/leaf_colour_handler.h"
#include "screens/custom_layout_config.h"

namespace perch {
namespace {

using enum ScreenPosition;
using Config = CustomLayoutConfig;

constexpr const char* NOTHING_TO_DO = "Already flying or already there.";
constexpr float MIDDLE = 0.5f;

// Takes the list as a member pointer, so one function serves every kind of layout. If the platform
// has no entry it throws, which rejects the promise of the request that asked.
template <class Layout>
const Layout& Current(std::vector<Layout> Config::* list) {
  const Config& config = Config::Get();
  if (const Layout* layout = config.ForCurrentPlatform(config.*list)) return *layout;
  throw Rejection("The layout has no place for the bird");
}

// Where the bird leaves a screen, and where it comes onto it.
const BirdLayout& Offscreen(ScreenPosition screen) {
  return Current(screen == Left    ? &Config::BirdLandingLeftLayouts
                 : screen == Right ? &Config::BirdLandingRightLayouts
                                   : &Config::BirdLandingMiddleLayouts);
}

}  // namespace

BirdPositionManager::BirdPositionManager(Settings settings, Parts parts)
    : _settings(settings),
      _parts(std::move(parts)),
      _movement(_parts.bird->Get<BirdMovement>()),
      _behaviour(_parts.bird->Get<BirdBehaviour>()),
      _flight(_parts.bird->Get<BirdFlight>()),
      _walk(_parts.bird->Get<BirdBranchWalk>()),
      _feet(_parts.bird->Get<BirdFeet>()) {}

void BirdPositionManager::Initialise() {
  _targetPosition = Default;
  _dead = MemorySaveLoad::BirdIsDead();
  // The branch points are computed even when there is no bird.
  _parts.frontSmallerBranch->ComputePoints();
  _parts.leftBranch->ComputePoints();
  if (!_parts.bird) return;
  _defaultBirdRotation = _parts.bird->LocalRotation();
  _defaultBirdScale = _parts.bird->LocalScale();
}

Promise<> BirdPositionManager::SetBirdPosition(ScreenPosition state, bool firstTime,
                                               bool forceSet) {
  if (_dead || !_parts.bird) return Promise<>::Resolved();
  const bool forced = firstTime || forceSet;
  // Cancelling the landing that is already bound there would leave the bird hanging in the air.
  if (!forced && _request.Running() && _requested == state) {
    // After FlyUpAndToScreen(Default, true), for instance, a call for Right finds the bird on its
    // way there and resolves at once, leaving the flight to finish.
    return _flying ? Promise<>::Resolved() : Promise<>::Rejected(NOTHING_TO_DO);
  }
  // Must be read before DropRequest clears _flying. A request that began with a fly-up is not
  // interrupted: Place leaves the flight alone, and WaitForAction holds the landing back until the
  // bird is up.
  const bool interrupt = !_flying;
  DropRequest();
  _requested = state;
  _request = Place(state, firstTime, forced, interrupt);
  return _request.Completion();
}

Promise<> BirdPositionManager::FlyUpAndToScreen(ScreenPosition currentState, bool goingRight) {
  if (_dead || !_parts.bird) return Promise<>::Resolved();
  DropRequest();
  _flying = true;
  // From a side screen the way leads to the middle whatever goingRight says; the direction counts
  // only when leaving the middle.
  _requested = _targetPosition = currentState != Default ? Default : goingRight ? Right : Left;
  _request = FlyUpAndPlace(currentState);
  return _request.Completion();
}

Promise<> BirdPositionManager::FlyToBranch(bool frontBranch) {
  if (_dead || !_parts.bird) return Promise<>::Resolved();
  DropRequest();
  // The front branch belongs to the middle screen, so a plain request for Default during this
  // flight counts as a repeat and is rejected.
  _requested = Default;
  _request = ChangeBranch(frontBranch);
  return _request.Completion();
}

// Stops every routine of this component, because the landing inside FlyUpAndPlace is not the one
// held in _request. A dropped routine can't reset _flying itself. The flight is not cancelled
// here; that is left to the new request.
void BirdPositionManager::DropRequest() {
  StopAllRoutines();
  _flying = false;
}

Routine BirdPositionManager::Place(ScreenPosition state, bool firstTime, bool forced,
                                   bool interrupt) {
  _walk->ToggleCentreXOffset(state != Left);
  co_await EndOfFrame();
  if (!_parts.bird) co_return;
  if (interrupt) {
    _behaviour->CancelHop();
    _flight->CancelFlight();
  }
  if (_parts.colours) _parts.colours->SetBirdColour(state != Default);
  co_await WaitForAction();
  // Tested only after the wait. If the bird sits on Left and a call for Right is replaced by one
  // for Left before the wait is over, it has never left its perch, and the second call ends here.
  if (!forced && _perched && _targetPosition == state) throw Rejection(NOTHING_TO_DO);

  _targetPosition = state;
  // The bird may have gone during the wait, which also ends in that case.
  if (!_parts.bird) co_return;
  // Cleared before the landing, so that if the landing is dropped or fails, the next request for
  // the same screen is not taken for one already fulfilled.
  _perched = false;
  _movement->SetCentreBranch(state == Default);
  if (state == Left) co_await LandOnWaterfall();
  if (state == Default) co_await LandOnMiddle(firstTime);
  if (state == Right) co_await LandOnWeather();
  _perched = true;
}

// Hopping stays paused once the bird has landed; of the three landings, only the middle one
// resumes it.
Routine BirdPositionManager::LandOnWaterfall() {
  const BirdLayout& start = Offscreen(Left);
  _behaviour->PauseHopping();
  _movement->SetCurrentBranch(*_parts.leftBranch);
  _parts.bird->SetLocalEuler(start.Rotation).SetLocalScale(start.Scale);
  _flight->SetFootScale(Current(&Config::LeftFeetScale));
  co_await _flight->FlyToBranch(start.Position, *_parts.leftBranch, MIDDLE);
  _behaviour->SnapToNewPosition(MIDDLE);
}

Routine BirdPositionManager::LandOnMiddle(bool firstTime) {
  _movement->SetCurrentBranch(*_parts.defaultBranch);
  // Lifts the pause that LandOnWeather leaves in force.
  _behaviour->ToggleBranchStickingPaused(false);
  _parts.bird->SetLocalRotation(_defaultBirdRotation).SetLocalScale(_defaultBirdScale);
  _flight->SetFootScale(Current(&Config::DefaultFeetScale));
  // The first time, the bird is already standing here, so it needs its branch, pose and foot scale
  // but no flight.
  if (firstTime) co_return;
  co_await _flight->GetReadyForFlight();
  co_await _flight->FlyToBranch(Offscreen(Default).Position, *_parts.defaultBranch, MIDDLE);
  _behaviour->SnapToNewPosition(MIDDLE);
  _behaviour->UnpauseHopping();
}

// This perch is a fixed point, not a place along a WalkableBranch, so sticking to a branch is
// paused and each foot gets a position and rotation of its own.
Routine BirdPositionManager::LandOnWeather() {
  const BirdLayout& perch = Current(&Config::BirdLayouts);
  _behaviour->PauseHopping();
  _behaviour->ToggleBranchStickingPaused(true);
  _parts.bird->SetLocalEuler(perch.Rotation).SetLocalScale(perch.Scale);
  _flight->SetFootScale(Current(&Config::RightFeetScale));
  // Turns the foot at once and also returns the place where the flight is to put it.
  const auto aim = [](BirdFoot& foot, const BirdLayout& layout) {
    foot.FootTransform().SetLocalEuler(layout.Rotation);
    return BirdFoot::TransformInfo{layout.Position, Euler(layout.Rotation)};
  };
  co_await _flight->FlyToBranch(
      Offscreen(Right).Position, perch.Position,
      aim(_feet->LeftFoot(), Current(&Config::BirdWeatherLeftFootLayouts)),
      aim(_feet->RightFoot(), Current(&Config::BirdWeatherRightFootLayouts)), false);
  _behaviour->ToggleBranchStickingPaused(true);
}

Routine BirdPositionManager::FlyUpAndPlace(ScreenPosition from) {
  _walk->ToggleCentreXOffset(_requested != Left);
  _behaviour->CancelHop();
  _behaviour->PauseHopping();
  _flight->CancelFlight();
  _perched = false;
  co_await WaitForAction();
  co_await _flight->FlyUpOffscreen(Offscreen(from).Position);
  // Forced, because _targetPosition already names the goal, and without interrupting, because that
  // would cancel flights and hops a second time.
  const Promise<> landing = Place(_requested, false, true, false).Completion();
  // Waits for the outcome first, so that _flying is cleared even if the landing fails; the second
  // await then hands the failure on to the caller.
  co_await landing.Succeeded();
  _flying = false;
  co_await landing;
}

Routine BirdPositionManager::ChangeBranch(bool frontBranch) {
  _behaviour->CancelHop();
  _flight->CancelFlight();
  _perched = false;
  co_await WaitForAction();
  co_await _flight->BranchToBranch(frontBranch ? *_parts.frontSmallerBranch : *_parts.defaultBranch,
                                   frontBranch, MIDDLE, false, 0, -1, frontBranch,
                                   _settings.frontBranchOffset);
  _perched = true;
}

// Lets at least two frame ends pass, even when the bird is idle. The bird is checked on every
// round, so losing it ends the wait.
Routine BirdPositionManager::WaitForAction() {
  do {
    co_await EndOfFrame();
  } while (_parts.bird && (_behaviour->CurrentlyHopping || _flight->FlyingUp()));
  co_await EndOfFrame();
}

}  // namespace perch
