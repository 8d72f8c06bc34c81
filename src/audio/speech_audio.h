#pragma once

#include "audio/generic_music_player.h"

namespace perch {

// The tones of the little signs that pop up beside the bird's face.
class SpeechAudio : public GenericMusicPlayer {
public:
  SpeechAudio() : GenericMusicPlayer(Bus::Voice) {}

  void PlayMusicalNote() { PlayOneOf("speech/music_note", 0.15f); }
  void PlayShakeyIcon() { PlayOneOf("speech/shout", 0.2f); }
  void PlayExclamation() { PlayInTurn(_exclamations, _lastExclaim, _exclamations.size()); }

private:
  AudioClips _exclamations = Sounds("speech/exclamation");
  int _lastExclaim = 0;
};

}  // namespace perch
