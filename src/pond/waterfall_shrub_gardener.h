#pragma once

#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

class GameViewManager;
class MainUIAudio;
struct Seed;

// Turns the seed that rose from the pond into a young shrub, which shows itself for a moment and
// floats away to wait in the garden.
class WaterfallShrubGardener : public Component {
public:
  struct Settings {
    Vec3 shrubScale{1};
    MaterialPtr material;
    int sortingOrder = 0;
    Template sparkles;
    Template soilEffect;
  };
  WaterfallShrubGardener(Settings settings, GameViewManager& view, MainUIAudio& audio);

  // Keeps the player at the pond while the seed comes up.
  void SeedRaised();
  void UnlockNextSeed(Vec3 position);

private:
  SceneObject& CreateFloatingPlant(const Seed& seed, Vec3 position);
  Routine ShrubSelected(Ref<SceneObject> shrub);

  Settings _settings;
  Ref<GameViewManager> _view;
  Ref<MainUIAudio> _audio;
  Ref<SceneObject> _sparkles;
};

}  // namespace perch
