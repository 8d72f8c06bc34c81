#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "screens/dialogue_layouts.h"
#include "screens/screen_position.h"

namespace perch {

class AlertHandler;
class BirdBrain;
class BirdDialogue;
class BirdPositionManager;
class ButtonFadeIn;
class DrawingIcons;
class MainUIAudio;
class TextColourManager;
class UiImage;
class WaterfallAudioCore;

// Moves between the main scene's three screens: the waterfall on the left, the branch, and the
// weather on the right. It pans the camera, carries the bird's words along, and shows the side
// arrows and corner buttons that the moment allows.
class GameViewManager : public Component {
public:
  static constexpr float MOVE_SPEED = 0.8f;

  struct Settings {
    Vec3 leftPosition;  // Of the camera, local.
    Vec3 rightPosition;
    Color darkArrowColour = Rgb(0xc8642c);
    float textureSize = 2048;
  };
  struct Parts {
    Ref<SceneObject> WorldCamera;
    Ref<SceneObject> LeftGroup, MiddleGroup, RightGroup;
    Ref<SceneObject> DrawingCanvas;
    Ref<DrawingIcons> DrawingButtons;
    Ref<CanvasGroup> LeftArrow, RightArrow;
    Ref<UiImage> LeftArrowGraphic;
    Ref<ButtonFadeIn> PauseButton, GardenButton, PoetryButton, ArtGalleryButton;
    Ref<AlertHandler> Alerts;
    Ref<WaterfallAudioCore> WaterfallAudio;
    Ref<MainUIAudio> Audio;
  };
  explicit GameViewManager(Settings settings) : _settings(settings) {}
  // Most of the parts are built after the view manager, because they refer to it.
  void Wire(Parts parts) { _parts = std::move(parts); }

  // The brain is null in a scene that has none.
  void Init(BirdBrain* brain);

  // Transitioning during a pan.
  ScreenPosition CurrentScreenPos() const { return _currentScreenPos; }
  bool FreeMode() const { return _freeMode; }

  // Each resolves when its pan ends. A pan that a newer one cuts short stays pending.
  Promise<> Move(ScreenPosition screen);
  Promise<> MoveMiddle();
  Promise<> MoveLeft();
  Promise<> MoveRight();
  Promise<> MoveCamera(Vec3 position, ScreenPosition endScreen);
  // Slides the drawing canvas to where it lies as seen from that screen.
  Promise<> MoveCanvas(ScreenPosition screen);

  // What the side arrows do.
  void SwipeRightStarted() { Swipe(_right, _right.Locked); }
  void SwipeLeftStarted() { Swipe(_left, _left.Locked); }

  // In free mode the player roams, and the arrows and buttons follow the unlock flags.
  void ToggleFreeMode(bool freeMode);
  void SetFreeModeVariable(bool freeMode) { _freeMode = freeMode; }
  void ToggleWeatherUnlocked(bool unlocked) { _right.ScreenUnlocked = unlocked; }
  void ToggleWaterfallUnlocked(bool unlocked) { _left.ScreenUnlocked = unlocked; }
  void TogglePoetryUnlocked(bool unlocked) { _poetryUnlocked = unlocked; }
  void ToggleArtGalleryUnlocked(bool unlocked) { _artGalleryUnlocked = unlocked; }
  void ToggleGardenUnlocked(bool unlocked) { _gardenUnlocked = unlocked; }

  void ToggleLeftLocked(bool locked, bool firstTime = false) {
    ToggleLocked(_left, locked, firstTime);
  }
  void ToggleRightLocked(bool locked, bool firstTime = false) {
    ToggleLocked(_right, locked, firstTime);
  }
  // Leads the player: resolves, with both arrows locked again, once they have panned to the target.
  Promise<> UnlockArrowsUntilReachedTargetScreen(ScreenPosition target, bool firstTime = false);

  void ForcePoetryUnlock();
  void ForceArtGalleryUnlock();
  void ForceGardenUnlock(bool unlock, bool firstTime);
  void HighlightButton(ButtonFadeIn& button);

  Promise<> FlyToTargetScreen(ScreenPosition target);
  Promise<> FlyToBranch(bool frontBranch);
  void BirdShockedExpression(float seconds);

  void TogglePoetryText(bool reading);
  Promise<> FadeDialogueOut();
  void ForceClearText();
  void OtherSceneLoaded();

  Event<ScreenPosition> EventScreenChanged;
  Event<ScreenPosition> EventSwipeStarted;

private:
  // One side of the branch: the screen that lies there, and the arrow that points that way.
  struct Side {
    ScreenPosition Screen;
    ScreenPosition Opposite;
    bool Locked = true;
    bool ScreenUnlocked = false;
  };

  void Update() override;
  void OnDestroy() override;
  void FinishPan(ScreenPosition endScreen);
  void LayoutChanged(bool firstTime);
  void PlaceLabels();
  SceneObject* GroupOf(ScreenPosition screen) const;

  void Swipe(const Side& side, bool locked);
  void PressArrowKey(const Side& side);
  CanvasGroup& ArrowOf(const Side& side) const;
  void AnimateArrow(const Side& side, bool locked);
  void ToggleLocked(Side& side, bool locked, bool firstTime);
  void ShowCornerButtons(bool shown);

  Settings _settings;
  Parts _parts;
  Ref<BirdBrain> _brain;
  Ref<BirdDialogue> _birdDialogue;
  Ref<BirdPositionManager> _positionManager;
  Ref<TextColourManager> _textColourManager;
  TextLayout _standardTextLayout;
  TextLayout _boldTextLayout;
  Vec3 _defaultPosition;
  Color _normalArrowColour;

  ScreenPosition _currentScreenPos = ScreenPosition::Left;
  Side _left{ScreenPosition::Left, ScreenPosition::Right};
  Side _right{ScreenPosition::Right, ScreenPosition::Left};
  bool _freeMode = false;
  bool _poetryUnlocked = false;
  bool _artGalleryUnlocked = false;
  bool _gardenUnlocked = false;
  bool _birdIsDead = false;
  bool _readingPoem = false;
  std::optional<Promise<>> _targetPromise;
  ScreenPosition _targetPosition = ScreenPosition::Default;
};

}  // namespace perch
