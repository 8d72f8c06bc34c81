#pragma once

#include "engine/scene/component.h"

namespace perch {

class CanvasGroup;
class CreditsMenu;
class GenderPopup;
class LocalisationMenu;
class MainUIAudio;
class SettingsMenu;

// The pause page, and the way to the pages behind it. It stops game time while it is open, so its
// own fades run on unscaled time. Before it closes it asks for any gender that the chosen language
// needs.
class PauseMenu : public Component {
public:
  enum class PauseState { Unpaused, Paused, WeatherDebug, Transitioning, Trailer, Credits };

  struct Parts {
    Ref<CanvasGroup> background;
    Ref<CanvasGroup> pausedGroup;
    Ref<CanvasGroup> creditsGroup;
    Ref<CanvasGroup> weatherGroup;
    Ref<CanvasGroup> trailerGroup;
    // The buttons on the branch, the pause button among them. They go while the menu is open, for
    // its pages would only half cover them.
    Ref<SceneObject> controls;
    Ref<SettingsMenu> settings;
    Ref<LocalisationMenu> localisation;
    Ref<CreditsMenu> credits;
    Ref<GenderPopup> genderPopup;
    Ref<MainUIAudio> audio;
  };

  // The pages' buttons need the menu and the menu needs the pages, so these come last.
  void Wire(Parts parts) { _parts = std::move(parts); }

  PauseState State() const { return _state; }
  // In every state but Unpaused.
  bool Paused() const { return _state != PauseState::Unpaused; }
  // In an exhibition only a long press on the pause button opens the page.
  void SetExhibitionMode(bool on = true) { _exhibitionMode = on; }

  // The pause button.
  void PointerDown();
  void PointerExit() { _pointerDown = false; }
  void PointerUp();

  Routine Pause(bool overrideExhibition = false);
  Routine Unpause();
  // Closes the page without asking for genders.
  Promise<> UnpausePromise();

  void OpenCreditsMenu();
  void CloseCreditsMenu() { ClosePage(PauseState::Credits); }
  void OpenWeatherMenu() { OpenPage(PauseState::WeatherDebug); }
  void CloseWeatherMenu() { ClosePage(PauseState::WeatherDebug); }
  void OpenTrailerMenu() { OpenPage(PauseState::Trailer); }
  void CloseTrailerMenu() { CloseTrailerMenuPromise(); }
  Promise<> CloseTrailerMenuPromise() { return ClosePage(PauseState::Trailer); }

  void OpenSecretGarden();
  // Starts the visit afresh through the loader.
  void Reload(bool showCredits);

  // Raised as the page begins to open.
  Event<> EventPaused;

private:
  void Start() override;

  void OpenPage(PauseState page) { TurnPage(PauseState::Paused, page); }
  Promise<> ClosePage(PauseState page) { return TurnPage(page, PauseState::Paused); }
  Promise<> TurnPage(PauseState from, PauseState to);
  CanvasGroup& GroupOf(PauseState page) const;
  void LeaveScene() const;

  Parts _parts;
  PauseState _state = PauseState::Unpaused;
  float _timeBefore = 1;
  float _timeClickedDownOnPause = 0;
  bool _pointerDown = false;
  bool _exhibitionMode = false;
  bool _askingGenders = false;
};

}  // namespace perch
