/*
 * Sings by moving mixer values in a routine, while the eyes and halo are set at once by the start
 * and stop calls. The two sides share _singing: StopSinging clears it, and Sing sees that after
 * the current step and breath, then silences both voices.
 */
#include "prototypes/sound/bird_singing.h"

#include "audio/game_mixer.h"
#include "body/bird_halo.h"
#include "body/bird_talking.h"
#include "body/character_blink.h"
#include "engine/math/random.h"

namespace perch {
namespace {

constexpr float BREATH = 0.05f;

void SetVoices(float clean, float vibrato) {
  GameMixer::Current().SetFloat("BirdCleanVolume", clean);
  GameMixer::Current().SetFloat("BirdVibratoVolume", vibrato);
}

}  // namespace

void BirdSinging::StartSinging() {
  _singing = true;
  for (const auto& blink : _settings.blinks) blink->CloseEyes();
  _settings.halo->Toggle(true, false);
  // A routine that is still finishing its last note sees _singing set again and carries on, so a
  // second one must not start beside it.
  if (!_routine.Running()) _routine = Sing();
}

void BirdSinging::StopSinging(bool fast) {
  _singing = false;
  _settings.halo->Toggle(false, fast);
  for (const auto& blink : _settings.blinks) blink->OpenEyes(true);
}

// The mixer outlives the scene, and would hold the note.
void BirdSinging::OnDisable() { SetVoices(SILENCE, SILENCE); }

Routine BirdSinging::Sing() {
  co_await Seconds(BREATH);
  while (_singing) {
    if (Random::Range(0, 10) < 9) {
      _settings.birdTalking->OpenBeak(0.3f, true);
      MakeNewSound();
    } else {
      // A rest: the voices fall silent and the beak is not opened for this step.
      SetVoices(SILENCE, SILENCE);
    }
    co_await Seconds(Random::Pick(_settings.stepTimes));
    _settings.birdTalking->CloseBeak(0.01f);
    co_await Seconds(BREATH);
  }
  SetVoices(SILENCE, SILENCE);
}

void BirdSinging::MakeNewSound() const {
  // The root favours high values: a draw of 0.75 still gives 0.5, so three quarters of the notes
  // lean towards vibrato.
  const float vibrato = std::sqrt(1 - Random::Value());
  const Vec2 range = _settings.volumeRange;
  // The two voices mirror each other. With the range -13 to 0, a vibrato of 1 gives clean -13 and
  // vibrato 0, and 0.5 puts both at -6.5.
  SetVoices(Lerp(range.x, range.y, 1 - vibrato), Lerp(range.x, range.y, vibrato));
  GameMixer::Current()
      .TweenFloat("BirdSingingPitch", Random::Pick(_settings.pitchSteps), _settings.pitchShiftSpeed)
      .SetEase(Ease::InOutQuad);
}

}  // namespace perch
