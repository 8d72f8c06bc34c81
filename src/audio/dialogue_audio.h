#pragma once

#include "audio/generic_music_player.h"

namespace perch {

// The sounds of the player's answers.
class DialogueAudio : public GenericMusicPlayer {
public:
  DialogueAudio() : GenericMusicPlayer(Bus::Interface, Sounds("dialogue/hover")) {}

  void PlayHover() { PlaySound(GetRandomClip()); }
  void PlaySelect() { PlaySound(Sound("dialogue/select")); }
  void PlayAppear() { PlayOneOf("dialogue/appear"); }
};

}  // namespace perch
