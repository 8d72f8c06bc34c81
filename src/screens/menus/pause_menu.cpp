/*
 * Drives the pause page as a state machine. Pause leads from Unpaused to Paused, TurnPage from
 * there to a side page and back, and UnpausePromise out again. Each checks the state first and
 * holds Transitioning while its fades run, so presses that come meanwhile are dropped. LeaveScene
 * undoes the pause at once, without fades, when another scene is about to load.
 */
#include "screens/menus/pause_menu.h"

#include "audio/audio_core.h"
#include "audio/main_ui_audio.h"
#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "core/localisation/localisation_menu.h"
#include "core/save/save_load.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "mind/memory_save_load.h"
#include "screens/menus/credits_menu.h"
#include "screens/menus/gender_popup.h"
#include "screens/menus/settings_menu.h"
#include "speech/dialogue_config.h"

namespace perch {
namespace {

constexpr float PAUSE_FADE = 0.1f;
constexpr float PAGE_FADE = 0.15f;
constexpr float EXHIBITION_HOLD = 4;

// A page is only active while it shows, and only answers while it rests.
Tween FadePage(CanvasGroup& page, bool in, float seconds, Ease ease) {
  // Stops a fade still running on this group, so that two do not pull its alpha different ways.
  tween::Kill(page);
  page.Object().SetActive(true);
  page.Interactable = false;
  return tween::Fade(page, page, in ? 1 : 0, seconds)
      .SetEase(ease)
      .SetUnscaled()
      .OnComplete([&page, in] {
        page.Interactable = in;
        page.Object().SetActive(in);
      });
}

bool NeedsPlayerGender() {
  return DialogueConfig::LanguageRequiresGenderedPlayer(BirdCore::Language()) &&
         SaveLoad::GetPlayerGender() == Gender::NotSet;
}

bool NeedsBirdGender() {
  return DialogueConfig::LanguageRequiresGenderedBird(BirdCore::Language()) &&
         SaveLoad::GetBirdGender() == Gender::NotSet;
}

}  // namespace

void PauseMenu::Start() {
  // The language can also change outside the game, with the device's.
  if (!MemorySaveLoad::GetNamesSet() || !(NeedsPlayerGender() || NeedsBirdGender())) return;
  // Opens the page only to bring up the popup over it. The popup's slide alone takes 0.2 seconds,
  // longer than the 0.1 second fade, so the state is Paused by the time Unpause gets to closing.
  Pause();
  Unpause();
}

void PauseMenu::PointerDown() {
  _pointerDown = true;
  _timeClickedDownOnPause = Time::UnscaledNow();
}

void PauseMenu::PointerUp() {
  const bool heldLong = Time::UnscaledNow() - _timeClickedDownOnPause >= EXHIBITION_HOLD;
  // In exhibition mode a press of 3 seconds does nothing and one of 4 opens the page. PointerExit
  // clears the flag, so a finger that slid off the button does not count.
  if (_pointerDown && (heldLong || !_exhibitionMode)) Pause(true);
  _pointerDown = false;
}

Routine PauseMenu::Pause(bool overrideExhibition) {
  if (Paused() || (_exhibitionMode && !overrideExhibition)) co_return;
  // The guard above keeps a second call from storing the 0 set below as the scale to return to.
  _timeBefore = Time::Scale();
  Time::SetScale(0);
  _state = PauseState::Transitioning;
  _parts.controls->SetActive(false);
  _parts.settings->SetStates();
  _parts.audio->PlaySelectButton();
  BirdCore::Get().GetAudioCore().SetPaused(true);
  EventPaused.Raise();

  FadePage(*_parts.background, true, PAUSE_FADE, Ease::OutExpo);
  co_await FadePage(*_parts.pausedGroup, true, PAUSE_FADE, Ease::OutExpo);
  _state = PauseState::Paused;
}

Routine PauseMenu::Unpause() {
  // A second press while the popup is up must not ask again.
  if (_askingGenders) co_return;
  _askingGenders = true;
  if (NeedsPlayerGender()) co_await _parts.genderPopup->SetPlayerGender();
  if (NeedsBirdGender()) co_await _parts.genderPopup->SetBirdGender();
  _askingGenders = false;
  co_await UnpausePromise();
}

Promise<> PauseMenu::UnpausePromise() {
  if (_state != PauseState::Paused) co_return;
  _state = PauseState::Transitioning;
  _parts.localisation->SaveLanguage();
  _parts.settings->SettingsUpdated();
  _parts.audio->PlayBackButton();
  BirdCore::Get().GetAudioCore().SetPaused(false);

  FadePage(*_parts.background, false, PAUSE_FADE, Ease::OutExpo);
  co_await FadePage(*_parts.pausedGroup, false, PAUSE_FADE, Ease::OutExpo);
  _state = PauseState::Unpaused;
  _parts.controls->SetActive(true);
  Time::SetScale(_timeBefore);
}

void PauseMenu::OpenCreditsMenu() {
  // Goes back to the first page only if the credits will really open, so a stray call does not
  // leaf them back while they show.
  if (_state == PauseState::Paused) _parts.credits->Reset();
  OpenPage(PauseState::Credits);
}

// From Paused to Credits the old page fades out for 0.15 seconds, then the new one fades in for as
// long. A call whose starting page is not the current state does nothing.
Promise<> PauseMenu::TurnPage(PauseState from, PauseState to) {
  if (_state != from) co_return;
  _state = PauseState::Transitioning;
  _parts.audio->PlaySideArrow();
  co_await FadePage(GroupOf(from), false, PAGE_FADE, Ease::InOutQuad);
  co_await FadePage(GroupOf(to), true, PAGE_FADE, Ease::InOutQuad);
  _state = to;
}

CanvasGroup& PauseMenu::GroupOf(PauseState page) const {
  switch (page) {
    case PauseState::Credits: return *_parts.creditsGroup;
    case PauseState::WeatherDebug: return *_parts.weatherGroup;
    case PauseState::Trailer: return *_parts.trailerGroup;
    default: return *_parts.pausedGroup;
  }
}

void PauseMenu::OpenSecretGarden() {
  if (auto* manager = Find<DemoManager>()) {
    // Has to come before the load, while the scene's parts are still there. Without a DemoManager
    // neither happens.
    LeaveScene();
    manager->LoadSecretGarden();
  }
}

void PauseMenu::Reload(bool showCredits) {
  if (auto* manager = Find<DemoManager>()) {
    LeaveScene();
    manager->Reload(showCredits);
  }
}

// Time, sound and the player's choices outlast this scene, also when it goes with the page open.
void PauseMenu::LeaveScene() const {
  if (!Paused()) return;
  _parts.localisation->SaveLanguage();
  _parts.settings->SettingsUpdated();
  Time::SetScale(_timeBefore);
  BirdCore::Get().GetAudioCore().SetPaused(false);
}

}  // namespace perch
