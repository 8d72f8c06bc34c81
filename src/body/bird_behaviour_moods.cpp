// The moods of BirdBehaviour: yelling, shyness, sleep, sadness and being tickled.

#include <utility>

#include "body/bird_behaviour.h"
#include "body/bird_sad.h"
#include "body/bird_sleeping.h"
#include "body/bird_talking.h"
#include "mind/memory_save_load.h"

namespace perch {

// Lets moods take over the bird's motion by setting _uniqueAnim, which stops the idle timers.
// Yelling and shyness share SetMood, which reports only a fresh start, and CoolDown, which Update
// calls each frame until the mood has faded. Sleep and sadness also pause hopping, and last until
// they are switched off. Tickling builds up a level of its own, and yelling blocks it even when
// the override is on.
void BirdBehaviour::SetYelling(bool yelling) {
  if (MemorySaveLoad::LastDay() || !SetMood(_yelling, yelling, _settings.yellingCooldown)) return;
  EventCustomPose.Raise("YellingAlt", 0.4f);
  ChangeAnim(_settings.yellingMotion);
}

void BirdBehaviour::SetShy(bool shy) {
  if (ShyPaused || !SetMood(_shy, shy, _settings.shyCooldown)) return;
  EventCustomPose.Raise("Shy", 0.7f);
  ChangeAnim(_settings.shyMotion);
}

// Only changes count: a repeated on does not replay the pose, and a repeated off does not restart
// the cooldown. Coming back on during the cooldown is a new start.
bool BirdBehaviour::SetMood(Mood& mood, bool on, float cooldown) {
  const bool wasOn = std::exchange(mood.On, on);
  if (on) {
    mood.CoolingDown = false;
    if (!wasOn) _uniqueAnim = true;
  } else if (wasOn) {
    mood.CoolingDown = true;
    mood.Cooldown = cooldown;
  }
  return on && !wasOn;
}

void BirdBehaviour::CoolDown(Mood& mood, const Mood& other) {
  if (!mood.CoolingDown) return;
  mood.Cooldown -= Time::Delta();
  if (mood.Cooldown > 0) return;
  mood = {};
  if (!other.Showing()) ReturnToNormalState();
}

void BirdBehaviour::ReturnToNormalState() {
  _uniqueAnim = false;
  EventCustomPose.Raise("Default", 0.6f);
  // SetDefaultIdle sets _uniqueAnim again, so a forced idle outlives the mood that covered it.
  if (_forceIdle) {
    SetDefaultIdle(true);
  } else {
    RestartMotionTimer();
    PlayRandomIdle();
  }
  ChangeState(BirdState::Idle);
}

void BirdBehaviour::SetDefaultIdle(bool forceIdle) {
  _forceIdle = forceIdle;
  _uniqueAnim = forceIdle;
  if (forceIdle) ChangeAnim(_settings.idleMotions.front());
}

void BirdBehaviour::SetSleeping(bool sleeping) {
  if (!_parts.sleeping) return;
  if (!sleeping) {
    WakeUp();
    return;
  }
  _hoppingPaused = true;
  _uniqueAnim = true;
  _parts.sleeping->SetAsleep(true);
}

Routine BirdBehaviour::WakeUp() {
  // This clears _uniqueAnim, but the bouncing it starts keeps the idle timers still until the bird
  // is up.
  SetExcitedFlaps(true);
  co_await _parts.sleeping->WakeUp();
  SetExcitedFlaps(false);
  UnpauseHopping();
}

void BirdBehaviour::SetSad(bool sad) {
  _parts.sad->SetSad(sad);
  _uniqueAnim = sad;
  if (sad) {
    _hoppingPaused = true;
    EventCustomPose.Raise("Sad", 0.1f);
  } else {
    EventCustomPose.Raise("Default", 1);
    UnpauseHopping();
  }
}

void BirdBehaviour::SingleTear() { _parts.sad->SingleTear(); }

void BirdBehaviour::SetTickling(bool tickling) {
  const bool blocked = (_uniqueAnim && !_overrideUniqueAnim) || _yelling.Showing();
  const bool tickled = tickling && !blocked;
  // At the slow rate of 2, the level passes the threshold of 2 after one second. It drains by 1 a
  // second from at most 3, so half a second's break from the top leaves 2.5, and the next tickle
  // is big at once.
  _ticklingTime += Time::Delta() * (tickled ? _tickleMultiplier : -1);
  _ticklingTime = std::clamp(_ticklingTime, 0.0f, TICKLE_THRESHOLD + 1);

  const bool big = tickled && _ticklingTime > TICKLE_THRESHOLD;
  if (big && !_bigTickling) {
    PlayRandomIdle();
    ChangeState(BirdState::Idle);
  }
  if (big != _bigTickling) RestartMotionTimer();

  _parts.talking->SetMouthAgape(_bigTickling);
  EventTickleStateChanged.Raise(tickled);
  _bigTickling = big;
}

}  // namespace perch
