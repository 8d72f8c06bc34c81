#pragma once

#include "audio/generic_music_player.h"

namespace perch {

// The pages and the back button of the book of poems.
class PoetryAudio : public GenericMusicPlayer {
public:
  PoetryAudio() : GenericMusicPlayer(Bus::Interface, Sounds("poetry/page")) {}

  void TurnPage() { PlaySound(GetRandomClip()); }
  void BackButton() { PlaySound(Sound("ui/back")); }
};

}  // namespace perch
