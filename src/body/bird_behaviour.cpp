/*
 * Runs the bird's idle life frame by frame: one timer changes its motion and another sends it on
 * random hops, while fruit, bouncing, a big tickle or a mood holds both still. Update first lets
 * the moods cool down, then steers towards an offered fruit or steps the timers. Motions and
 * states go out as events; hops go to the walk part, whose Stepping() corrects CurrentlyHopping.
 * Until Init has run, Update does nothing.
 */
#include "body/bird_behaviour.h"

#include "body/bird_branch_walk.h"
#include "body/bird_flight.h"
#include "body/bird_random_hops.h"
#include "body/bird_sad.h"
#include "body/bird_sleeping.h"
#include "body/bird_talking.h"
#include "body/fruit.h"
#include "engine/math/random.h"

namespace perch {
namespace {

// The bird stands still for a fruit that is this near, sideways.
constexpr float FRUIT_REACH = 0.5f;
// Stands in for the random hop interval whenever feeding starts or ends. The hop timer rests
// during feeding, so these seconds count from its end.
constexpr float SECONDS_FROM_FEEDING_TO_HOP = 20;

}  // namespace

BirdBehaviour::BirdBehaviour(Settings settings, Parts parts)
    : _settings(std::move(settings)), _parts(std::move(parts)) {}

void BirdBehaviour::OnEnable() {
  if (_parts.sleeping) {
    _parts.sleeping->EventAnimChanged.Subscribe(*this, &BirdBehaviour::ChangeAnim);
  }
  if (_parts.sad) _parts.sad->EventAnimChanged.Subscribe(*this, &BirdBehaviour::ChangeAnim);
}

void BirdBehaviour::OnDisable() {
  if (_parts.sleeping) _parts.sleeping->EventAnimChanged.Unsubscribe(*this);
  if (_parts.sad) _parts.sad->EventAnimChanged.Unsubscribe(*this);
}

void BirdBehaviour::Init() {
  PlayRandomIdle();
  ChangeState(BirdState::Idle);
  RestartMotionTimer();
  RestartHopTimer();
  _parts.walk->Init();
  SnapToNewPosition(0.5f);
  if (_settings.forceExtremePalindrome) HopFromEndToEnd();
  _initialised = true;
}

void BirdBehaviour::Update() {
  if (!_initialised) return;
  // Each mood is shown the other, so the normal pose returns only when neither is left. This comes
  // before the Paused check, so moods fade even while the bird is paused.
  CoolDown(_yelling, _shy);
  CoolDown(_shy, _yelling);
  // A hop that another took the place of never reports its end.
  if (!_parts.walk->Stepping()) CurrentlyHopping = false;
  if (Paused) return;

  if (_feedingTime && _fruit && _centreBranch && !_parts.flight->InTheAir()) SteerTowardsFruit();
  if (!_uniqueAnim && !_hopBouncing && !_bigTickling && !_feedingTime) StepIdleTimers();
}

void BirdBehaviour::SteerTowardsFruit() {
  const Vec3 bird = Object().Position();
  const Vec3 toFruit = _fruit->PositionAtDepth(bird.z) - bird;
  if (std::abs(toFruit.x) > FRUIT_REACH) {
    // Called every frame, which works because the walk ignores a heading it already follows. A
    // fruit 0.8 to the side is walked to; at 0.3 the walk ends after its present step.
    _parts.walk->HeadInDirection(glm::dot(toFruit, Object().Forward()) > 0);
  } else {
    _parts.walk->CancelHop(true);
  }
}

void BirdBehaviour::StepIdleTimers() {
  if (!CurrentlyHopping && !_hoppingPaused) _hopTimer += Time::Delta();

  _timer += Time::Delta();
  if (_timer >= _stateChangeTime) {
    RestartMotionTimer();
    const bool bounce = Random::Range(0, 3) != 0;
    ChangeAnim(Random::Pick(bounce ? _settings.bounceMotions : _settings.idleMotions));
    ChangeState(bounce ? BirdState::Bouncing : BirdState::Idle);
  }

  if (!_hoppingPaused && _hopTimer >= _hopChangeTime) {
    HopToNewPosition(_parts.randomHops->GenerateNewHopTarget(_parts.walk->BirdBranchPos));
  }
}

void BirdBehaviour::RestartMotionTimer() {
  _timer = 0;
  _stateChangeTime = Random::Range(_settings.stateTimeRange.x, _settings.stateTimeRange.y);
}

void BirdBehaviour::RestartHopTimer() {
  _hopTimer = 0;
  _hopChangeTime = Random::Range(_settings.hopTimeRange.x, _settings.hopTimeRange.y);
}

void BirdBehaviour::ChangeAnim(const BirdAnimData* motion) {
  EventAnimChanged.Raise(motion ? motion : Random::Pick(_settings.idleMotions));
}

void BirdBehaviour::UnpauseHopping() {
  _hoppingPaused = false;
  // Without a fresh interval, time saved up before the pause could set off a hop almost at once.
  RestartHopTimer();
}

void BirdBehaviour::HopToNewPosition(float position) {
  RestartHopTimer();
  CurrentlyHopping = true;
  _parts.walk->HopToNewPosition(position).Then(*this, [this] { CurrentlyHopping = false; });
}

void BirdBehaviour::CancelHop(bool forceCancel) {
  // The flag covers hops begun by HopToNewPosition, but not those of Bounce or of walking to
  // fruit; stopping these takes forceCancel.
  if (!CurrentlyHopping && !forceCancel) return;
  _parts.walk->CancelHop(true);
  CurrentlyHopping = false;
}

void BirdBehaviour::SnapToNewPosition(float position) {
  _parts.walk->SnapToNewBranchPosition(position);
}

void BirdBehaviour::ToggleBranchStickingPaused(bool paused) { _parts.walk->Paused = paused; }

void BirdBehaviour::SetExcitedFlaps(bool flaps) {
  _uniqueAnim = false;
  _forceIdle = false;
  _parts.flight->ToggleFlyingAnimation(flaps);
  SetBounceHopping(flaps);
}

void BirdBehaviour::SetBounceHopping(bool bouncing) {
  _hopBouncing = bouncing;
  // Ends the old loop so that two never compete for the walk. When switched off, the new loop hops
  // to bounceLeft, finds the flag cleared and ends.
  _bounce.Stop();
  _bounce = Bounce();
}

Routine BirdBehaviour::Bounce() {
  bool left = true;
  do {
    co_await _parts.walk->HopToNewPosition(left ? _settings.bounceLeft : _settings.bounceRight);
    left = !left;
  } while (_hopBouncing);
}

Routine BirdBehaviour::HopFromEndToEnd() {
  // Keeps random hops and fruit from replacing the hop awaited below, whose promise would then
  // stay pending and stall the loop.
  Paused = true;
  for (bool towardsOne = true;; towardsOne = !towardsOne) {
    CurrentlyHopping = true;
    Log::Info("HOPPING {}", towardsOne ? "True" : "False");
    co_await _parts.walk->HopToNewPosition(towardsOne ? 1 : 0);
  }
}

void BirdBehaviour::OpenBeak(float speed, bool wide) { _parts.talking->OpenBeak(speed, wide); }

void BirdBehaviour::CloseBeak(float speed) { _parts.talking->CloseBeak(speed); }

void BirdBehaviour::SetFeedingTime(bool feedingTime, Fruit* food, bool ignoreStateChange) {
  _feedingTime = feedingTime;
  _fruit = food;
  // With ignoreStateChange, the end of feeding leaves state and motion as they are; its start
  // plays the feeding motion either way.
  if (!ignoreStateChange) ChangeState(BirdState::Idle);
  _hopTimer = 0;
  _hopChangeTime = SECONDS_FROM_FEEDING_TO_HOP;
  RestartMotionTimer();
  if (feedingTime) {
    ChangeAnim(_settings.feedingMotion);
  } else if (!ignoreStateChange) {
    PlayRandomIdle();
  }
  EventFeedingTime.Raise(feedingTime, food);
}

}  // namespace perch
