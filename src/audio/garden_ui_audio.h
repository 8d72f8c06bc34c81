/*
 * Plays the short sounds of planting from the pool it inherits, and the sparkle from a loop of its
 * own. The loop is on Effects, so unlike the clicks it is silent in the pause snapshots.
 */
#pragma once

#include "audio/generic_music_player.h"

namespace perch {

// The sounds of planting.
class GardenUIAudio : public GenericMusicPlayer {
public:
  GardenUIAudio() : GenericMusicPlayer(Bus::Interface, Sounds("dialogue/hover")) {}

  // Needs Awake to have run, which makes the loop.
  void SetSparkly(bool on) { on ? _plantSparkly->Play() : _plantSparkly->Stop(); }
  void PlantClick() { PlaySound(Sound("garden/pick_up")); }
  void PlantConfirm() { PlaySound(Sound("garden/confirm")); }
  void PlantPlant() { PlaySound(Sound("garden/plant")); }
  void OptionHover() { PlaySound(GetRandomClip()); }
  void BackButton() { PlaySound(Sound("ui/back")); }

private:
  void Awake() override {
    // Builds the pool; without it PlaySound would find no source and play nothing.
    GenericMusicPlayer::Awake();
    _plantSparkly = AddLoop(Object(), Bus::Effects, "garden/sparkle_loop");
  }

  Ref<AudioSource> _plantSparkly;
};

}  // namespace perch
