#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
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

  // A loop for each stage of life. Each name is that of a clip under "Audio/".
  struct AudioSet {
    std::string BabyClipName, YoungClipName, GrownClipName, OldClipName;
  };
  static constexpr int PAD_LOOPS = 5;

  struct Settings {
    // The pads are the children of the object, and take their loops by their places among them.
    TemplateSet lilypads;
    TemplateSet lotusLeaves;
    // For the first pads; those after them play the first one's.
    std::array<AudioSet, PAD_LOOPS> padClips = BakedPadClips();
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

  // Any age outside 2 to 4 counts as 1.
  static const AudioClip* GetClipForAge(int age, const AudioSet& set);
  // By the pad's place among the children.
  const AudioSet& GetSetForLilipad(size_t index) const;
  // The loops that the game's pads are baked as.
  static std::array<AudioSet, PAD_LOOPS> BakedPadClips();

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
