#pragma once

#include "audio/generic_music_player.h"

namespace perch {

// Plays a list of notes, at random or as a scale.
class PondSounds : public GenericMusicPlayer {
public:
  explicit PondSounds(AudioClips notes) : GenericMusicPlayer(Bus::Pond, std::move(notes)) {}

  using GenericMusicPlayer::PlaySound;
  void PlaySound() {
    Scale ? PlayInTurn(_clips, _currentScale, NumClips()) : PlaySound(GetRandomClip());
  }

  bool Scale = false;

private:
  int _currentScale = 0;
};

}  // namespace perch
