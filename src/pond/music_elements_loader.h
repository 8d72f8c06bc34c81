#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "screens/custom_layout_config.h"

namespace perch {

class LilipadSimple;
class LilypadFloatyDistributor;
class WaterfallLilypadEffect;
class WaterfallShrubGardener;
class WaterRipples;

// Builds the pond for the bird's life stage and the shape of the screen. It then listens to the
// pads: it tells when enough are playing for the bird to join in, and once all have been opened it
// has the seed raised and hands it to the gardener.
class MusicElementsLoader : public Component {
public:
  static constexpr float COMBINATION_WAIT_TIME = 2.5f;

  // Builds something for a life stage from 1 to 4 and a shape of screen.
  using TemplateSet = std::function<void(SceneObject&, int ageStage, Platform)>;
  using Pads = std::vector<Ref<LilipadSimple>>;

  struct Settings {
    // The pads are the children of the object, and take their loops by their places among them.
    TemplateSet lilypads;
    TemplateSet lotusLeaves;
  };
  struct Parts {
    Ref<WaterfallShrubGardener> ShrubGardener;
    Ref<WaterRipples> Ripples;
    Ref<SceneObject> LilypadHolder, LotusHolder;
    Ref<WaterfallLilypadEffect> LilypadEffect;
    Ref<LilypadFloatyDistributor> FloatyDistributor;
  };
  MusicElementsLoader(Settings settings, Parts parts);

  // Once the bird is gone, nothing grows on the pond.
  Promise<Pads> LoadElements(int ageStage);
  static bool PlantIsAvailable();

  // The seed begins to rise.
  Event<> EventCombinationReached;
  Event<> EnoughPadsOnForASong;
  // The seed has become a plant.
  Event<> EventReadyForPlant;

private:
  void Awake() override;
  void BuildLilypads(int ageStage, Platform platform);
  void PadSwitch(LilipadSimple& lilypad, bool turnedOn);
  void FloatyCombinationReached();
  void FloatyCombinationLost();
  Routine RevealSeed();

  Settings _settings;
  Parts _parts;
  Pads _lilipads;
  bool _couldSing = false;
  Routine _singCountdown;
  Routine _revealCountdown;
};

}  // namespace perch
