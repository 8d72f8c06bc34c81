// The half of GameViewManager that looks after the side arrows and the corner buttons.

#include "audio/main_ui_audio.h"
#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "core/time/day_time_core.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "mind/bird_brain.h"
#include "screens/alert_handler.h"
#include "screens/button_fade_in.h"
#include "screens/game_view_manager.h"
#include "screens/tutorial_arrow.h"

namespace perch {

using enum ScreenPosition;

// Right is tested first, so it wins if both keys go down in the same frame.
void GameViewManager::Update() {
  if (Input::KeyDown(Key::Right)) {
    PressArrowKey(_right);
  } else if (Input::KeyDown(Key::Left)) {
    PressArrowKey(_left);
  }
}

void GameViewManager::PressArrowKey(const Side& side) {
  // Debug mode skips the touch test and passes the side as unlocked, whatever its Locked flag
  // says.
  if (SaveLoad::DebugMode()) return Swipe(side, false);
  // The key does just what a touch on the arrow would: nothing while that is hidden or covered.
  const SceneObject& arrow = ArrowOf(side).Object();
  // Tests what a touch at the arrow's centre would hit. No target, or another object on top, means
  // the key does nothing.
  const PointerTarget* touched = Pointer::TargetAt(arrow.Get<UiRect>()->ScreenRect().Centre());
  if (touched && &touched->Object() == &arrow) Swipe(side, side.Locked);
}

// From the opposite screen the way back to the middle is open even when the side is locked: on the
// left screen, the right arrow leads to the branch. From the branch, the side must be unlocked, or
// free mode must be on with its screen unlocked. A locked press that leads nowhere returns before
// the haptics and the sound.
void GameViewManager::Swipe(const Side& side, bool locked) {
  if (_currentScreenPos == side.Opposite) {
    MoveMiddle();
  } else if (_currentScreenPos == Default && (!locked || (_freeMode && side.ScreenUnlocked))) {
    Move(side.Screen);
  } else if (locked) {
    return;
  }
  BirdCore::Haptics().Trigger(HapticKind::ImpactMedium);
  _parts.Audio->PlaySideArrow();
}

// Also called by LayoutChanged after a pan in free mode, to work out the arrows and buttons again
// for the new screen.
void GameViewManager::ToggleFreeMode(bool freeMode) {
  _freeMode = freeMode;
  if (BirdCore::Get().TrailerMode) {
    // These flags are not put back here when free mode ends.
    _left.ScreenUnlocked = _right.ScreenUnlocked = true;
    _poetryUnlocked = _artGalleryUnlocked = _gardenUnlocked = true;
  }
  for (const Side* side : {&_left, &_right}) {
    // An arrow that leads back to the branch needs no unlock. On the right screen the left arrow
    // shows even if the waterfall is still locked.
    const bool leadsSomewhere = _currentScreenPos == side->Opposite ||
                                (_currentScreenPos == Default && side->ScreenUnlocked);
    AnimateArrow(*side, !(freeMode && leadsSomewhere));
  }
  ShowCornerButtons(freeMode);
  if (!freeMode) return;
  // Without a brain the alerts are still handled, with an empty list of actions.
  _parts.Alerts->HandleAlerts(_brain ? _brain->GetReadyActions() : std::vector<BirdAction>(),
                              _currentScreenPos);
}

void GameViewManager::ShowCornerButtons(bool shown) {
  const auto show = [shown](const Ref<ButtonFadeIn>& button, bool wanted) {
    // Both must hold. A pan passes shown as false, which fades out all four buttons whatever their
    // flags say.
    shown&& wanted ? button->FadeIn() : button->FadeOut();
  };
  show(_parts.ArtGalleryButton, _artGalleryUnlocked && _currentScreenPos == Right);
  show(_parts.PoetryButton, _poetryUnlocked && _currentScreenPos == Default);
  show(_parts.GardenButton, _gardenUnlocked && _currentScreenPos == Left);
  show(_parts.PauseButton, _currentScreenPos != Left && _currentScreenPos != Right);
}

CanvasGroup& GameViewManager::ArrowOf(const Side& side) const {
  return side.Screen == Left ? *_parts.LeftArrow : *_parts.RightArrow;
}

// Changes only how the arrow looks and takes touches. Here locked means hidden and is not written
// to side.Locked, so an arrow can be hidden while its side stays unlocked.
void GameViewManager::AnimateArrow(const Side& side, bool locked) {
  CanvasGroup& arrow = ArrowOf(side);
  // Touches stop at once, while the fade still has 0.3 seconds to run.
  arrow.SetTouchable(!locked);
  tween::Kill(arrow);
  tween::Fade(*this, arrow, locked ? 0 : 1, 0.3f).SetEase(Ease::OutExpo);
  if (side.Screen != Left) return;
  // The dark colour is for the left arrow on the right screen by day. Any other call for that
  // arrow restores the colour saved in Init.
  const bool againstTheSky =
      !locked && _currentScreenPos == Right && BirdCore::Get().GetDayTimeCore().DayTime();
  _parts.LeftArrowGraphic->SetColor(againstTheSky ? _settings.darkArrowColour : _normalArrowColour);
}

// Locking, and unlocking after the first time, take effect at once. A first unlock plays the
// highlight and leaves side.Locked true until it has finished. The callback keeps a reference to
// side, so callers must pass _left or _right and not a temporary.
void GameViewManager::ToggleLocked(Side& side, bool locked, bool firstTime) {
  if (locked || !firstTime) {
    side.Locked = locked;
    return AnimateArrow(side, locked);
  }
  _parts.Audio->PlayButtonUnlock();
  CanvasGroup& arrow = ArrowOf(side);
  auto& tutorial = arrow.Object().Add<TutorialArrow>(arrow);
  tutorial.HighlightBig().Then(tutorial, [&side, &tutorial] {
    side.Locked = false;
    tutorial.Destroy();
  });
}

Promise<> GameViewManager::UnlockArrowsUntilReachedTargetScreen(ScreenPosition target,
                                                                bool firstTime) {
  // A new request replaces the last one, which FinishPan will then no longer resolve.
  _targetPromise.reset();
  if (target == _currentScreenPos) return Promise<>::Resolved();
  const Promise<> reached = _targetPromise.emplace();
  _targetPosition = target;
  // Relies on the order of the enumerators: screens up to Right are those the arrows join, and a
  // greater value lies further right. Going from Default to Right unlocks _right. For other
  // targets no arrow is unlocked.
  if (_currentScreenPos <= Right && target <= Right) {
    ToggleLocked(target > _currentScreenPos ? _right : _left, false, firstTime);
  }
  return reached;
}

void GameViewManager::ForcePoetryUnlock() { HighlightButton(*_parts.PoetryButton); }

void GameViewManager::ForceArtGalleryUnlock() { HighlightButton(*_parts.ArtGalleryButton); }

void GameViewManager::ForceGardenUnlock(bool unlock, bool firstTime) {
  // The first time, the button is highlighted whatever unlock says.
  if (firstTime) return HighlightButton(*_parts.GardenButton);
  // Leaves _gardenUnlocked as it was, so the next ShowCornerButtons decides by that flag again.
  unlock ? _parts.GardenButton->FadeIn() : _parts.GardenButton->FadeOut();
}

void GameViewManager::HighlightButton(ButtonFadeIn& button) {
  button.HighlightBig();
  _parts.Audio->PlayButtonUnlock();
}

}  // namespace perch
