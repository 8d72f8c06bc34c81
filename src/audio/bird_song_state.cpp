/*
 * Passes the voice's levels and pitch to the mixer and keeps no state of its own.
 */
#include "audio/bird_song_state.h"

#include "audio/game_mixer.h"
#include "audio/musical_tables.h"
#include "engine/math/random.h"

namespace perch {

void BirdSongState::Create() {
  music::Mode::Change(Random::Chance(0.5f) ? music::Mode::IONAN : music::Mode::AEOLIAN);
}

// With a range of -13 to 0, a share of 0.8 puts vibrato at -2.6 decibels and clean at -10.4. An
// ignored loop keeps its level.
void BirdSongState::UpdateVibrato(float vibrato, Vec2 volumeRange, bool ignoreClean,
                                  bool ignoreVibrato) {
  const float share = std::clamp(vibrato, 0.0f, 1.0f);
  GameMixer& mixer = GameMixer::Current();
  if (!ignoreClean)
    mixer.SetFloat("BirdCleanVolume", std::lerp(volumeRange.x, volumeRange.y, 1 - share));
  if (!ignoreVibrato)
    mixer.SetFloat("BirdVibratoVolume", std::lerp(volumeRange.x, volumeRange.y, share));
}

void BirdSongState::PlaySound(float pitch, float pitchShiftSpeed, bool setInstant) {
  if (setInstant) return GameMixer::Current().SetFloat("BirdSingingPitch", pitch);
  GameMixer::Current().TweenFloat("BirdSingingPitch", pitch, pitchShiftSpeed);
}

}  // namespace perch
