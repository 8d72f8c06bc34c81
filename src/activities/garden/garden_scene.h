#pragma once

#include "core/listeners.h"
#include "engine/scene/component.h"

namespace perch {

class BirdBehaviour;
class BirdMovement;
class BirdTalking;
class CanvasGroup;
class DialogueRunner;
class FlowerArranger;
class Gardener;
class GardenSceneConvo;
class GardenUILayout;
class PlantNeighbourGrower;
class ScreenVerticalWipe;
struct Seed;

// A visit to the garden. What was planted before grows again; each waiting shrub is offered in
// turn, with a word from the bird; the full garden gets its tour, once; and then the back button
// comes in. A reload ends its flows at once, as the visit that they belong to is over.
class GardenScene : public Component, public IRestartListener {
public:
  struct Settings {
    // Only shows the garden as it was built: nothing regrows, and nothing is offered.
    bool ignoreRegrowth = false;
    // In trailer mode such a garden hides its interface, unless this is set.
    bool ignoreIntro = false;
    const Seed* trailerSeed = nullptr;
  };

  struct Parts {
    // All of the bird, which is taken away when it has died.
    SceneObject& BirdObject;
    Ref<BirdBehaviour> Behaviour;
    Ref<BirdMovement> Movement;
    Ref<BirdTalking> Talking;
    ScreenVerticalWipe& ScreenWipe;
    CanvasGroup& AllFade;
    GardenSceneConvo& Convo;
    perch::Gardener& Gardener;
    FlowerArranger& Arranger;
    GardenUILayout& Layout;
    PlantNeighbourGrower& NeighbourGrower;
  };

  GardenScene(Settings settings, Parts parts) : _settings(settings), _parts(std::move(parts)) {}

  // For the trailers: empties the saved garden and offers the trailer seed, which is not saved.
  Promise<> StartPlantingSequence();
  void LoadMainScene();
  void LoadMainSceneFromSecretGarden();
  static int GetBirdAge();

private:
  void Awake() override;
  void Start() override { Open(); }
  void OnRestart() override { StopAllCoroutines(); }
  Routine Open();
  void InitialiseConvo();
  void UnlockTrailerSeed() const;
  void OfferTrailerShrub();
  Promise<> PlantNextShrub(bool first);
  void BeginPlanting();
  Routine PlantingComplete();
  Routine Leave(bool secret);

  Settings _settings;
  Parts _parts;
  Ref<DialogueRunner> _dialogueRunner;
  bool _birdIsDead = false;
  bool _loadingScene = false;
};

}  // namespace perch
