/*
 * Plays the egg's sounds on the Egg bus. The two pieces of reset music are held as members, so
 * that the stopping methods fade the same clips that were played.
 */
#pragma once

#include "audio/generic_music_player.h"

namespace perch {

// The egg's wobble and its cracking, and the music of a new beginning.
class EggAudio : public GenericMusicPlayer {
public:
  EggAudio() : GenericMusicPlayer(Bus::Egg) {}

  void PlayCrack() { PlaySound(Sound("egg/crack")); }
  void PlayEggUp() { PlaySound(Sound("egg/up")); }
  void PlayEggDown() { PlaySound(Sound("egg/down")); }
  void PlayEggRotate1() { PlaySound(Sound("egg/rotate_1")); }
  void PlayEggRotate2() { PlaySound(Sound("egg/rotate_2")); }
  void PlayResetMusic() { PlaySound(_resetMusic); }
  void PlayResetClimax() { PlaySound(_resetClimax); }

  void FadeOutAllMusic() {
    StopSound(_resetMusic, 2);
    StopSound(_resetClimax, 2);
  }
  // Quicker than FadeOutAllMusic: the reset music is gone in a tenth of a second, the climax in
  // one.
  void StopAllMusic() {
    StopSound(_resetMusic, 0.1f);
    StopSound(_resetClimax, 1);
  }

private:
  const AudioClip* _resetMusic = Sound("egg/reset_music");
  const AudioClip* _resetClimax = Sound("egg/reset_climax");
};

}  // namespace perch
