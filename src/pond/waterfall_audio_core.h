#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

class BirdMemory;
class BirdSong;
class BouncingMusicDotManager;
class LilipadSimple;
class MusicElementsLoader;
class Theremin;

// Ties the toys of the waterfall screen together: the pads, the dots and the waterfall itself. It
// has them on only while that screen is shown, and decides when the bird sings along.
class WaterfallAudioCore : public Component {
public:
  struct Settings {
    Vec2 singLengthRange{14, 22};  // Seconds.
  };
  struct Parts {
    Ref<MusicElementsLoader> Loader;
    Ref<Theremin> Instrument;
    Ref<BouncingMusicDotManager> BouncingDots;
  };
  WaterfallAudioCore(Settings settings, Parts parts);

  void Init(const BirdMemory& memory);
  void ToggleEnabled(bool enabled);
  void StopSinging();
  // Until the next Init.
  void SetNoSingingAllowed() { _noSingingAllowed = true; }

  // The day's seed has become a plant, which counts as the day's song.
  Event<> EventBirdStartedSinging;

private:
  void Awake() override;
  void Update() override;
  Routine LoadPads(int ageStage);
  void SingIfAllowed();

  Settings _settings;
  Parts _parts;
  Ref<BirdSong> _birdSong;
  std::vector<Ref<LilipadSimple>> _lilipads;
  bool _toysOn = false;
  bool _singing = false;
  bool _noSingingAllowed = false;
  float _nextSingTime = 0;
};

}  // namespace perch
