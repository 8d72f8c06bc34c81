#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace perch {

class BirdBrain;
class BirdFeeder;
class BirdMovement;
class CameraMove;
class CanvasGroup;
class DemoManager;
class DrawingManager;
class Egg;
class GameViewManager;
class LeafColourHandler;
class MainUIAudio;
class ScreenVerticalWipe;
class SeasonalSounds;
class Theremin;
class UiImage;
class WaterfallAudioCore;

// The controller of the main scene. It brings the scene up in a fixed order, for a living bird or a
// dead one, and owns drawing mode, the ways out to the other rooms and the egg's end of a life.
class SceneCore : public Component {
public:
  struct Parts {
    Ref<BirdBrain> Brain;
    std::vector<Ref<SceneObject>> BirdObjects;  // Removed when the bird is dead.
    Ref<BirdMovement> Movement;
    Ref<BirdFeeder> Feeder;
    Ref<GameViewManager> View;
    Ref<DrawingManager> Drawing;
    Ref<ScreenVerticalWipe> VerticalWipe;
    Ref<CanvasGroup> UiCanvas;
    Ref<UiImage> FadeOutCompletely;
    Ref<LeafColourHandler> Leaves;
    Ref<WaterfallAudioCore> WaterfallAudio;
    Ref<Theremin> Instrument;
    Ref<MainUIAudio> Audio;
    Ref<SeasonalSounds> Seasons;
    Ref<CameraMove> CameraHolder;
    Ref<SceneObject> EggHolder;
    Template DeadTrails;
  };
  // Most of the parts are built after the scene core, because they refer to it.
  void Wire(Parts parts) { _parts = std::move(parts); }

  // `firstLoad` is cleared on a return from another room.
  void Init(bool firstLoad);

  // Whether the drawing canvas is up.
  bool Drawing() const { return _drawing; }
  void SetDrawingName(const std::string& drawingName);
  void ShowDrawingCanvas();
  // Tells whether the drawing was kept.
  Promise<> SaveCurrentDrawing();
  Promise<> HideDrawingCanvas();

  void DefaultAudio();
  // Makes the egg's talk end with a new life.
  void CrackTheEgg() { _startingAgain = true; }
  void SingleTear();
  void PauseFeeding(bool paused);

  void LoadArtGallery();
  void LoadPoetryScene();
  void LoadGardenSene();
  void ButtonSelect();
  Promise<> WaitFor(float seconds) { return When(*this, Seconds(seconds)); }

private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void InitEmptyBranch();
  void BeginInTheDark();
  Routine FadeIn(bool firstLoad);
  Routine LoadOtherSceneSequence(std::function<void(DemoManager&)> transition);
  void HandleBirdSinging();

  void ListenToDrawingButtons();
  void ToggleDrawingTools(bool on);
  void ShowDrawingButtons(bool create, bool finish);

  void BringOnTheEgg();
  Routine EggTalkComplete();

  Parts _parts;
  Ref<Egg> _egg;
  Routine _optionsReturn;
  bool _drawing = false;
  bool _loadingOtherScene = false;
  bool _exhibitionMode = false;
  bool _startingAgain = false;
};

}  // namespace perch
