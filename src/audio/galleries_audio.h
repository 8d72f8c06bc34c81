#pragma once

#include "audio/generic_music_player.h"

namespace perch {

// The buttons of the art gallery.
class GalleriesAudio : public GenericMusicPlayer {
public:
  GalleriesAudio() : GenericMusicPlayer(Bus::Interface, Sounds("gallery/arrow")) {}

  void BackButton() { PlaySound(Sound("ui/back")); }
  void Arrow() { PlaySound(GetRandomClip()); }
};

}  // namespace perch
