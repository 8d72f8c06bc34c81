#pragma once

#include "audio/generic_music_player.h"

namespace perch {

class TapSway;

// Sounds a note for each tapped leaf. SeasonalSounds chooses the notes.
class LeafSounds : public GenericMusicPlayer {
public:
  static constexpr float MIN_TAP_GAP = 0.1f;

  // For every leaf that is in the loaded scenes when it is enabled, or only for the given ones.
  LeafSounds() : GenericMusicPlayer(Bus::Effects, Sounds("leaf/day_1")) {}
  explicit LeafSounds(std::vector<Ref<TapSway>> leaves);

  void HandleLeafTapped(TapSway& leaf, Vec2 screenPosition);

private:
  void OnEnable() override;
  void OnDisable() override;

  double _lastTap = 0;
  bool _preDefinedLeaves = false;
  std::vector<Ref<TapSway>> _tappableLeaves;
};

}  // namespace perch
