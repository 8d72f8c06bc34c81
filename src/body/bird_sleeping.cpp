/*
 * Holds the bird asleep by setting its eyes, motion and particles again on every second frame, and
 * wakes it with a timed routine.
 */
#include "body/bird_sleeping.h"

#include "audio/main_ui_audio.h"
#include "body/character_blink.h"
#include "engine/render/particle_system.h"

namespace perch {

void BirdSleeping::SetAsleep(bool asleep) {
  _sleeping = asleep;
  _parts.particles->SetLoop(asleep);
  if (!asleep) return;
  _parts.particles->Object()
      .SetPosition(_parts.head->Position() + _settings.sleepingEffectHeadOffset)
      .SetActive(true);
  _parts.particles->Play();
  ChangeAnim(_settings.sleepingMotion);
  _parts.blink->CloseEyes();
}

void BirdSleeping::Update() {
  if (!_sleeping) return;
  // Speech and touches also move the eyes and the body, so sleep keeps taking them back.
  if (Time::FrameCount() % 2 == 0) SetAsleep(true);
  // Counts up to a second between snores.
  _sleepTimer += Time::Delta();
  if (_sleepTimer < 1) return;
  _sleepTimer = 0;
  if (_parts.audio) _parts.audio->PlaySleepBubble();
}

Promise<> BirdSleeping::WakeUp() {
  const bool wasAsleep = _sleeping;
  // Clears _sleeping before the fright starts; otherwise Update would shut the eyes again during
  // the two seconds.
  SetAsleep(false);
  if (!wasAsleep) co_return;
  ChangeAnim(_settings.wakingMotion);
  _parts.blink->ShockedEyes();
  co_await Seconds(2);
  _parts.blink->NormalEyes(true);
  ChangeAnim(nullptr);
}

}  // namespace perch
