/*
 * Applies each language as the player steps to it and stores it only in SaveLanguage. The
 * difference between the shown and the stored language tells whether there is anything to save.
 */
#include "core/localisation/localisation_menu.h"

#include "core/bird_core.h"
#include "core/save/settings_save_load.h"
#include "services/notifications.h"
#include "speech/dialogue_config.h"

namespace perch {
namespace {

constexpr int LAST_LANGUAGE = DialogueConfig::LANGUAGES.size() - 1;

}  // namespace

void LocalisationMenu::Awake() {
  _currentLanguage = _changedLanguage = SettingsSaveLoad::GetLanguage();
  BirdCore::SetLanguage(_currentLanguage);
  SetArrows();
}

void LocalisationMenu::CycleLanguage(int step) {
  const int next = static_cast<int>(_changedLanguage) + step;
  // The list does not wrap round: a step past either end changes nothing.
  if (next < 0 || next > LAST_LANGUAGE) return;
  _changedLanguage = static_cast<Language>(next);
  SetArrows();
  // The language must be set before the listeners are told, because they read the current language
  // to refresh themselves, as LocalisedText does.
  BirdCore::SetLanguage(_changedLanguage);
  BirdCore::Get().GetLocalisationManager().LanguageUpdated();
}

void LocalisationMenu::SetArrows() {
  _leftArrow.SetActive(static_cast<int>(_changedLanguage) > 0);
  _rightArrow.SetActive(static_cast<int>(_changedLanguage) < LAST_LANGUAGE);
}

void LocalisationMenu::SaveLanguage() {
  if (!LanguageChanged()) return;
  _currentLanguage = _changedLanguage;
  SettingsSaveLoad::SetLanguage(_currentLanguage);
  if (!SettingsSaveLoad::GetAllowNotifications()) return;
  Notifications::CancelNotificationsButKeepScheduledActions();
  Notifications::QueueAllNotificationsFromSave();
}

}  // namespace perch
