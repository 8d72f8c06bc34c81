#pragma once

#include "audio/generic_music_player.h"

namespace perch {

class TapSway;

// Gives each leaf of a plant a note of its own.
class PlantMusic : public GenericMusicPlayer {
public:
  struct LeafMusic {
    Ref<TapSway> Leaf;
    const AudioClip* Clip = nullptr;
  };

  // A garden has dozens of these, so each keeps only as many sources as its leaves can use.
  explicit PlantMusic(std::vector<LeafMusic> leaves)
      : GenericMusicPlayer(Bus::Effects, {}, 2 * static_cast<int>(leaves.size()) + 3),
        _leaves(std::move(leaves)) {}

  void HandleLeafTapped(TapSway& leaf, Vec2 screenPosition);

  bool Paused = false;

private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<LeafMusic> _leaves;
};

}  // namespace perch
