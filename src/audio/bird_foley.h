#pragma once

#include "audio/generic_music_player.h"

namespace perch {

// The bird's footsteps and the flutter of its wings. It belongs on the object that has the
// BirdBranchWalk, whose steps it follows.
class BirdFoley : public GenericMusicPlayer {
public:
  BirdFoley() : GenericMusicPlayer(Bus::Effects, Sounds("bird/flutter")) {}

  // Every footstep in turn but the last.
  void TriggerStep() { PlayInTurn(_footsteps, _stepIndex, std::ssize(_footsteps) - 1); }
  void TriggerSound() { PlaySound(GetRandomClip()); }

private:
  void OnEnable() override;
  void OnDisable() override;

  AudioClips _footsteps = Sounds("bird/footstep");
  int _stepIndex = 0;
};

}  // namespace perch
