/*
 * Mirrors the stored settings on the page. A toggle writes its new value first and then has
 * ShowStored read the store again, so the faces follow the store; location is the exception, shown
 * from _locationEnabled. SetStates refreshes it all when the menu wakes, when the pause page opens
 * and when the app comes back.
 */
#include "screens/menus/settings_menu.h"

#include "audio/audio_core.h"
#include "core/bird_core.h"
#include "core/save/save_keys.h"
#include "core/save/settings_save_load.h"
#include "engine/app.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "services/location_helper.h"
#include "services/notifications.h"

namespace perch {
namespace {

using Stored = SettingsSaveLoad;

// A player who changes the permission in the device's own settings means the game's setting too.
// The very first reading is no such change.
void FollowAuthorisation(bool authorised) {
  const bool known = Stored::HasKey(SaveKeys::NOTIFICATIONS_AUTHORISED);
  // If the device said no last time and says yes now, the setting turns on. If the answer is the
  // same, a player who switched the setting off keeps it off.
  if (known && authorised != Stored::GetNotificationsAuthorised()) {
    Stored::SetAllowNotifications(authorised);
  }
  Stored::SetNotificationsAuthorised(authorised);
}

}  // namespace

void SettingsMenu::Awake() {
  _parts.volumeSlider->EventValueChanged.Subscribe(*this, &SettingsMenu::VolumeUpdated);
  // The player may have changed a permission while away.
  App::Current().EventPause.Subscribe(*this, [this](bool paused) {
    if (!paused) SetStates();
  });
  SetStates();
}

Routine SettingsMenu::SetStates() {
  _locationEnabled = LocationHelper::GetLocationAllowed();
  _volume = Stored::GetVolume();
  _parts.volumeSlider->SetValue(_volume);
  ShowStored();
  FollowAuthorisation(co_await Notifications::HasAuthorisation());
  // Shown a second time because the answer on authorisation comes later and may have flipped the
  // notifications setting.
  ShowStored();
}

void SettingsMenu::ShowStored() {
  _parts.notifications->SetActive(Stored::GetAllowNotifications());
  _parts.location->SetActive(_locationEnabled);
  _parts.haptics->SetActive(Stored::GetHaptics());
  _parts.slowText->SetActive(Stored::GetSlowText());
  _parts.highContrast->SetActive(Stored::GetHighContrastText());
  const int tilt = Stored::GetTiltLevel();
  _parts.tiltText->SetText(tilt == 0 ? "" : std::to_string(tilt));
}

void SettingsMenu::SettingsUpdated() {
  Stored::SetVolume(_volume);
  BirdCore::Get().SettingsUpdated();
}

void SettingsMenu::ToggleNotifications() {
  const bool on = !Stored::GetAllowNotifications();
  Stored::SetAllowNotifications(on);
  ButtonToggled(on);
  if (on) {
    Notifications::QueueAllNotificationsFromSave();
  } else {
    Notifications::CancelNotificationsButKeepScheduledActions();
  }
}

void SettingsMenu::ToggleLocation() {
  _locationEnabled = !_locationEnabled;
  Stored::SetLocationEnabled(_locationEnabled);
  ButtonToggled(_locationEnabled);
}

void SettingsMenu::ToggleHaptics() {
  const bool on = !Stored::GetHaptics();
  Stored::SetHaptics(on);
  ShowStored();
  // Haptics do not wait for the page to close: the game hears of them before the pulse below, and
  // the volume is stored along the way.
  SettingsUpdated();
  if (on) BirdCore::Haptics().Trigger(HapticKind::Success);
  EventToggled.Raise(on);
}

void SettingsMenu::ToggleSlowText() {
  Stored::SetSlowText(!Stored::GetSlowText());
  ButtonToggled(Stored::GetSlowText());
}

void SettingsMenu::ToggleHighContrastText() {
  Stored::SetHighContrastText(!Stored::GetHighContrastText());
  ButtonToggled(Stored::GetHighContrastText());
}

void SettingsMenu::ToggleTilt() {
  // From 2 it wraps round, as (2 + 1) % 3 is 0, the one level that counts as off.
  Stored::SetTiltLevel((Stored::GetTiltLevel() + 1) % 3);
  ButtonToggled(Stored::GetTiltLevel() > 0);
}

void SettingsMenu::VolumeUpdated(float volume) {
  _volume = volume;
  // The player sets it by ear, so it is heard before it is stored.
  BirdCore::Get().GetAudioCore().SetMasterVolume(volume);
}

void SettingsMenu::ButtonToggled(bool on) {
  // Reads the store, so a toggle must write before it calls this.
  ShowStored();
  BirdCore::Haptics().Trigger(on ? HapticKind::ImpactMedium : HapticKind::ImpactLight);
  EventToggled.Raise(on);
}

}  // namespace perch
