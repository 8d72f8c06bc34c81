// How BirdMovement eyes an offered fruit, bites it and chews.

#include "audio/main_ui_audio.h"
#include "body/bird_behaviour.h"
#include "body/bird_movement.h"
#include "body/character_blink.h"
#include "body/fruit.h"
#include "engine/render/particle_system.h"
#include "mind/bird_brain.h"

namespace perch {
namespace {

constexpr float CHEWING_SECONDS = 3;
constexpr int CHOMPS = 4;
constexpr Vec3 BITE_SPARKLES_OFFSET{0, 0, 0.2f};
constexpr float AIM_BEYOND_FRUIT = 2;

}  // namespace

void BirdMovement::SetFeedingTime(bool feedingTime, Fruit* fruit) {
  _feedingTime = feedingTime;
  _feedingFruit = fruit;
  if (Brain) Brain->SetPreoccupied(feedingTime);
  if (_lastBiteTime) return;
  if (!feedingTime) return SetExcited(false);
  _tickling = false;
  _tickleStrength = 0;
  _tickleDanceStrength = 0;
}

void BirdMovement::StepFeeding() {
  if (_lastBiteTime && Time::Precise() - *_lastBiteTime > CHEWING_SECONDS) {
    _lastBiteTime.reset();
    _currentState = _preTransitionState = BirdState::Idle;
    SetEating(false);
  }
  Fruit* fruit = OfferedFruit();
  if (!fruit) return;
  _parts.sweat->Object().SetPosition(
      GetTransformForJoint(Joint::Head).Position() +
      (_centreBranch ? _settings.sweatOffset : _settings.sweatOffsetRight));
  if (!_lastBiteTime) FollowFruit(*fruit);
}

void BirdMovement::FollowFruit(Fruit& fruit) {
  // Only what the player sees counts. A held fruit is much nearer the camera than the beak is, so
  // it is taken where it covers the beak's depth: on the weather screen, far below the camera, its
  // own place is more than twice the bite distance away from where it shows.
  const Vec3 mouth = _parts.mouth->Position();
  const Vec3 seen = fruit.PositionAtDepth(mouth.z);
  const float distance = glm::distance(mouth, seen) / fruit.BiteOffset();

  const float strength = InverseLerp(_settings.feedingRange.x, _settings.feedingRange.y, distance);
  TurnTowards(Joint::Neck, seen, strength);
  TurnTowards(Joint::Head, seen, strength);

  if (_beakOpen && distance > _settings.beakRange.x) SetExcited(false);
  if (!_beakOpen && distance <= _settings.beakRange.y) SetExcited(true);
  if (distance <= _settings.biteDist) Bite(fruit);
}

void BirdMovement::TurnTowards(Joint joint, Vec3 fruit, float strength) {
  SceneObject& bone = GetTransformForJoint(joint);
  const Quat held = bone.LocalRotation();
  // Aimed past the fruit, the turn settles as the fruit comes close instead of swinging about.
  Vec3 aim = fruit + Normalised(fruit - bone.Position()) * AIM_BEYOND_FRUIT;
  aim.z = fruit.z;
  // Seen from the joint's parent, which is the joint itself with no turn of its own.
  const Vec3 direction =
      Normalised(glm::inverse(bone.Parent()->Rotation()) * (aim - bone.Position()));
  const Vec3 forward{0, 0, 1};
  const float angle = AngleBetween(forward, direction);
  const float limit = _settings.maxHeadTurnAngle;
  const Vec3 facing =
      angle <= limit
          ? direction
          : Slerp(Quat(1, 0, 0, 0), FromToRotation(forward, direction), limit / angle) * forward;
  const Quat followed =
      Slerp(held, LookRotation(facing), 1 - std::exp(-_settings.headTrackingSpeed * Time::Delta()));
  // Only the pitch follows the fruit; the joint keeps its own yaw and roll.
  Vec3 angles = ToEuler(held);
  angles.x = ToEuler(followed).x;
  bone.SetLocalRotation(Slerp(held, Euler(angles), strength));
}

void BirdMovement::Bite(Fruit& fruit) {
  _currentState = BirdState::Eating;
  _lastBiteTime = Time::Precise();
  SetEating(true);
  SetExcited(false);
  Chomp();
  if (fruit.Bite()) {
    fruit.Eat();
    _parts.behaviour->SetFeedingTime(false, nullptr, true);
    if (Brain) Brain->TickleSparkles();
  } else if (_settings.headSparkles) {
    Object()
        .Parent()
        ->Instantiate("Bite sparkles", _settings.headSparkles)
        .SetPosition(_parts.mouth->Position() + BITE_SPARKLES_OFFSET);
  }
}

void BirdMovement::SetExcited(bool excited) {
  if (_parts.audio) _parts.audio->SetSweating(excited);
  _beakOpen = excited;
  _parts.sweat->Object().SetActive(excited);
  if (excited) {
    _parts.behaviour->OpenBeak(0.5f, true);
    for (const auto& blink : _parts.blinks) blink->ShockedEyes();
    _parts.sweat->Play();
  } else {
    _parts.behaviour->CloseBeak(0.2f);
    for (const auto& blink : _parts.blinks) blink->NormalEyes(true);
    _parts.sweat->Stop();
  }
}

void BirdMovement::SetEating(bool eating) {
  _parts.behaviour->Paused = eating;
  if (Brain) Brain->SetTicklingPaused(eating);
  if (eating) {
    for (const auto& blink : _parts.blinks) blink->CloseEyes();
    SetPose("Eating", 0.3f);
    _currentData = _settings.eatingAnimData;
  } else {
    for (const auto& blink : _parts.blinks) blink->OpenEyes(true);
    SetPose("Default", 1);
    _currentData = _feedingTime ? _parts.behaviour->FeedingMotion() : _settings.idleAnimData;
  }
}

Routine BirdMovement::Chomp() {
  for (int chomp = 0; chomp < CHOMPS; ++chomp) {
    _parts.behaviour->OpenBeak(0.1f, false);
    co_await Seconds(0.15f);
    if (_parts.audio) _parts.audio->Cronch();
    _parts.behaviour->CloseBeak(0.1f);
    co_await Seconds(0.15f);
  }
}

}  // namespace perch
