#pragma once

#include <array>

#include "audio/generic_music_player.h"

namespace perch {

// The voice of the two pad grids. The longer a chain of dots, the higher it climbs a five-note
// scale, and past the top it comes down again.
class DotSoundPlayer : public GenericMusicPlayer {
public:
  static constexpr int MAX_DOT_SOUND_NOTE = 15;
  static constexpr std::array<float, 5> DOT_PROGRESSION_SCALE{1, 1.25f, 4 / 3.f, 1.5f, 1.875f};
  // Seconds that a grid lets pass before it makes its player.
  static constexpr float LOAD_TIME = 3;

  void PlayDotConnectedSound(int dotsInConnection) {
    const int note = PingPongInt(dotsInConnection - 1, MAX_DOT_SOUND_NOTE);
    const int notes = DOT_PROGRESSION_SCALE.size();
    // The clip sounds C5. Climbing from the C below keeps the scale on the white keys.
    const float pitch = std::ldexp(DOT_PROGRESSION_SCALE[note % notes], note / notes - 1);
    PlaySoundPitchShifted(Sound("plant/kalimba_1"), 1, pitch - 1);
  }

  // Counts back and forth between 0 and length - 1.
  static int PingPongInt(int value, int length) {
    if (length <= 1) return 0;
    return static_cast<int>(PingPong(static_cast<float>(value), static_cast<float>(length - 1)));
  }
};

}  // namespace perch
