/*
 * Runs the pans between the screens and keeps the rest of the scene in step with them. MoveLeft,
 * MoveMiddle and MoveRight all go through MoveCamera, which marks the view as Transitioning, hides
 * the controls and starts the camera tween. FinishPan then records the new screen, tells the
 * listeners, and has LayoutChanged settle the labels, the bird and the groups. Init must run after
 * Wire and before any pan, since it saves the camera's middle position and finds the bird's parts.
 */
#include "screens/game_view_manager.h"

#include <utility>

#include "audio/audio_core.h"
#include "body/bird_position_manager.h"
#include "core/bird_core.h"
#include "dialogue/dialogue_runner.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "mind/bird_brain.h"
#include "mind/memory_save_load.h"
#include "pond/waterfall_audio_core.h"
#include "screens/text_colour_manager.h"
#include "screens/widgets/drawing_icons.h"
#include "speech/bird_dialogue.h"

namespace perch {
namespace {

// Where the drawing canvas waits, well off the screen, while the branch is shown.
constexpr float CANVAS_PARKED_X = 4151;

}  // namespace

void GameViewManager::Init(BirdBrain* brain) {
  BirdCore& core = BirdCore::Get();
  _brain = brain;
  // With a dead bird _positionManager stays null, so each use of it must check _birdIsDead first.
  _birdIsDead = MemorySaveLoad::BirdIsDead();
  if (!_birdIsDead) {
    _positionManager = Find<BirdPositionManager>();
    _positionManager->Initialise();
  }
  // The camera's place in the scene as built is the middle screen, and MoveMiddle returns to it.
  _defaultPosition = _parts.WorldCamera->LocalPosition();
  // Saved before AnimateArrow can recolour the graphic.
  _normalArrowColour = _parts.LeftArrowGraphic->GetColor();
  _left.Locked = _right.Locked = true;
  const Vec3 canvas = _parts.DrawingCanvas->LocalPosition();
  _parts.DrawingCanvas->SetLocalPosition({CANVAS_PARKED_X, canvas.y, canvas.z});
  core.GetAudioCore().ScreenChanged(ScreenPosition::Default);

  core.GetDialogueRunner().Then(*this, [this] {
    _birdDialogue = Find<BirdDialogue>();
    // Without a speech view the setup ends here, with no first layout and no resize listener.
    if (!_birdDialogue) return;
    _standardTextLayout = TextLayout(_birdDialogue->GetBirdText());
    _boldTextLayout = TextLayout(_birdDialogue->GetBoldText());
    _textColourManager = Find<TextColourManager>();
    _currentScreenPos = ScreenPosition::Default;
    LayoutChanged(true);
    if (_textColourManager) _textColourManager->ScreenPositionChanged(_currentScreenPos);
    Screen::EventResized().Subscribe(*this, &GameViewManager::PlaceLabels);
  });
}

// The speech view outlives the scene, and must not go on waiting for a pan that a reload cut short.
void GameViewManager::OnDestroy() {
  if (_birdDialogue) _birdDialogue->CanFade = true;
}

Promise<> GameViewManager::Move(ScreenPosition screen) {
  switch (screen) {
    case ScreenPosition::Left: return MoveLeft();
    case ScreenPosition::Default: return MoveMiddle();
    case ScreenPosition::Right: return MoveRight();
    // Other screens have no pan of their own, so the caller gets a finished promise and nothing
    // moves.
    default: return Promise<>::Resolved();
  }
}

Promise<> GameViewManager::MoveMiddle() {
  // Going to the middle also parks the canvas. MoveLeft and MoveRight leave it where it is.
  MoveCanvas(ScreenPosition::Default);
  return MoveCamera(_defaultPosition, ScreenPosition::Default);
}

Promise<> GameViewManager::MoveLeft() {
  return MoveCamera(_settings.leftPosition, ScreenPosition::Left);
}

Promise<> GameViewManager::MoveRight() {
  return MoveCamera(_settings.rightPosition, ScreenPosition::Right);
}

Promise<> GameViewManager::MoveCamera(Vec3 position, ScreenPosition endScreen) {
  const bool toWaterfall = endScreen == ScreenPosition::Left;
  // Raised before the position changes, so a listener that asks for CurrentScreenPos still gets
  // the screen being left.
  EventSwipeStarted.Raise(endScreen);
  // The old pan must not finish as well, or its FinishPan would report a screen the camera never
  // reached.
  tween::Kill(*_parts.WorldCamera);
  // While this holds, Swipe finds no screen to leave, so the arrows cannot start a second pan. A
  // direct call to Move still can.
  _currentScreenPos = ScreenPosition::Transitioning;
  if (_birdDialogue) _birdDialogue->CanFade = false;
  // The target must be visible while the camera travels. The group being left stays on until
  // LayoutChanged switches it off.
  if (SceneObject* group = GroupOf(endScreen)) group->SetActive(true);
  ShowCornerButtons(false);
  AnimateArrow(_left, true);
  AnimateArrow(_right, true);
  _parts.WaterfallAudio->ToggleEnabled(toWaterfall);
  if (!_birdIsDead && _textColourManager) _textColourManager->ScreenPositionChanged(endScreen);

  // Cleared so that the pan's end lays the text out for the new screen and not for a poem.
  _readingPoem = false;
  DialogueLayouts::MoveBirdTextLayout(endScreen, _standardTextLayout, false);
  DialogueLayouts::MoveBirdTextLayout(endScreen, _boldTextLayout, true);
  DialogueLayouts::FadeTextOut(_standardTextLayout);
  DialogueLayouts::FadeTextOut(_boldTextLayout);
  if (toWaterfall) {
    BirdCore::Get().GetDialogueRunner().Then(*this, [](auto* runner) { runner->OnRestart(); });
  }
  BirdCore::Get().GetAudioCore().ScreenChanged(endScreen);

  return tween::LocalMove(*this, *_parts.WorldCamera, position, MOVE_SPEED)
      .SetEase(Ease::InOutQuart)
      .OnComplete([this, endScreen] { FinishPan(endScreen); })
      .Completion();
}

void GameViewManager::FinishPan(ScreenPosition endScreen) {
  // Set before the event, so that listeners see the new screen and may start another pan from it.
  _currentScreenPos = endScreen;
  EventScreenChanged.Raise(endScreen);
  LayoutChanged(false);
  if (_birdDialogue) _birdDialogue->CanFade = true;
  // A stop on the way keeps the request waiting: with Right as the target, arriving at Default
  // resolves nothing.
  if (!_targetPromise || endScreen != _targetPosition) return;
  // Comes after LayoutChanged, which in free mode may just have shown the arrows again.
  ToggleRightLocked(true);
  ToggleLeftLocked(true);
  // The member is emptied before resolving, so code that runs on the promise can ask for a new
  // target without having it wiped.
  std::exchange(_targetPromise, {})->Resolve();
}

void GameViewManager::LayoutChanged(bool firstTime) {
  const ScreenPosition screen = _currentScreenPos;
  // A listener to the last pan's end may have begun the next.
  if (screen == ScreenPosition::Transitioning) return;
  PlaceLabels();
  if (!_birdIsDead) {
    _positionManager->SetBirdPosition(screen, firstTime).Succeeded();
    if (_birdDialogue) _birdDialogue->ToggleBirdInverted(screen == ScreenPosition::Right);
  }
  // If MoveCamera was given a screen outside these three, all three groups go off.
  for (const auto other : {ScreenPosition::Left, ScreenPosition::Default, ScreenPosition::Right}) {
    if (other != screen) GroupOf(other)->SetActive(false);
  }
  // MoveCamera hid the arrows and buttons, and this brings back those that fit the new screen.
  // Outside free mode they stay hidden.
  if (_freeMode) ToggleFreeMode(true);
}

// Also runs on a resize. During a pan Transitioning has no layouts, so unless a poem is being read
// nothing changes until the pan ends.
void GameViewManager::PlaceLabels() {
  DialogueLayouts::SetBirdTextLayout(_currentScreenPos, _boldTextLayout, true);
  TogglePoetryText(_readingPoem);
}

SceneObject* GameViewManager::GroupOf(ScreenPosition screen) const {
  switch (screen) {
    case ScreenPosition::Left: return _parts.LeftGroup.Get();
    case ScreenPosition::Default: return _parts.MiddleGroup.Get();
    case ScreenPosition::Right: return _parts.RightGroup.Get();
    default: return nullptr;
  }
}

Promise<> GameViewManager::MoveCanvas(ScreenPosition screen) {
  // With the default textureSize of 2048, Left gives 2 * (2048 + 300) = 4696. Right gives 0, and
  // any other screen the parked 4151.
  const float x = screen == ScreenPosition::Right  ? 0
                  : screen == ScreenPosition::Left ? 2 * (_settings.textureSize + 300)
                                                   : CANVAS_PARKED_X;
  _parts.DrawingButtons->ToggleAll(false);
  tween::Kill(*_parts.DrawingCanvas);
  return tween::LocalMoveX(*this, *_parts.DrawingCanvas, x, MOVE_SPEED)
      .SetEase(Ease::InOutQuart)
      .Completion();
}

Promise<> GameViewManager::FlyToTargetScreen(ScreenPosition target) {
  using enum ScreenPosition;
  if (_birdIsDead) return Promise<>::Resolved();
  if (target == Left || target == Right) {
    return _positionManager->FlyUpAndToScreen(Default, target == Right);
  }
  // For the way back to the middle, the side is read from the screen being left, so call this
  // before the pan starts. Anything but Right counts as Left, Transitioning included.
  return _positionManager->FlyUpAndToScreen(_currentScreenPos == Right ? Right : Left, true);
}

Promise<> GameViewManager::FlyToBranch(bool frontBranch) {
  return _birdIsDead ? Promise<>::Resolved() : _positionManager->FlyToBranch(frontBranch);
}

void GameViewManager::BirdShockedExpression(float seconds) {
  if (_birdIsDead) return;
  _parts.WaterfallAudio->StopSinging();
  if (_birdDialogue) _birdDialogue->ShockExpression(seconds);
}

void GameViewManager::TogglePoetryText(bool reading) {
  // Remembered so that a resize while reading applies the poem's layout again. The bold label
  // keeps the screen's own layout.
  _readingPoem = reading;
  DialogueLayouts::SetBirdTextLayout(reading ? ScreenPosition::PoemReading : _currentScreenPos,
                                     _standardTextLayout, false);
}

Promise<> GameViewManager::FadeDialogueOut() {
  // With no speech view there is nothing to fade, and a caller that waits can go straight on.
  return _birdDialogue ? _birdDialogue->FadeLineOut() : Promise<>::Resolved();
}

void GameViewManager::ForceClearText() {
  if (_birdDialogue) _birdDialogue->ForceClearImmediate();
}

void GameViewManager::OtherSceneLoaded() { _parts.WaterfallAudio->ToggleEnabled(false); }

}  // namespace perch
