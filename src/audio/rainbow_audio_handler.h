#pragma once

#include "audio/generic_music_player.h"

namespace perch {

// The flourish under a big, wavy, rainbow sentence.
class RainbowAudioHandler : public GenericMusicPlayer {
public:
  RainbowAudioHandler() : GenericMusicPlayer(Bus::Voice) {}

  void PlayBigWaveyRainbow() { PlayOneOf("voice/rainbow"); }
};

}  // namespace perch
