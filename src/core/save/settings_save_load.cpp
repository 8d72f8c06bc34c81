/*
 * Reads and writes each setting under its own key in the preference store. Nothing is cached here:
 * a getter asks the store each time and names a fallback where the setting has a default. Language
 * and tilt are stored as integers and pass through the range check of store::GetEnum. Until a
 * language is stored, the device's list of preferred languages decides.
 */
#include "core/save/settings_save_load.h"

#include <optional>

#include "core/save/save_keys.h"
#include "core/save/store.h"
#include "engine/platform/system_language.h"

namespace perch {
namespace {

// Chinese is handled apart from the table because its code alone does not settle which of the
// game's two versions is meant. A language that the game lacks gives nothing, so that the caller
// can try the next.
std::optional<Language> LanguageOf(const SystemLanguage& system) {
  constexpr std::pair<const char*, Language> KNOWN[] = {
      {"en", Language::English}, {"fr", Language::French},  {"it", Language::Italian},
      {"de", Language::German},  {"es", Language::Spanish}, {"ko", Language::Korean},
      {"ja", Language::Japanese}};
  if (system.Code == "zh") {
    // Only "Hans" gives Simplified; "Hant" and any other script give Traditional.
    return system.Script == "Hans" ? Language::ChineseSimplified : Language::ChineseTraditional;
  }
  for (const auto& [code, language] : KNOWN) {
    if (system.Code == code) return language;
  }
  return std::nullopt;
}

// The first that the game has of those that the device asks for.
Language LanguageOfSystem() {
  // A device that asks for "pt", then "fr", then "en" gets French: "pt" is not in the table, and
  // the search ends at the first match.
  for (const SystemLanguage& system : SystemLanguages::Current().Preferred) {
    if (const auto language = LanguageOf(system)) return *language;
  }
  return Language::English;
}

}  // namespace

Language SettingsSaveLoad::GetLanguage() {
  // Japanese is the highest number accepted, so a member added after it would read as the fallback
  // until this bound is moved. The fallback is worked out at each call and never stored, so it
  // follows the device's settings.
  return store::GetEnum(SaveKeys::LANGUAGE, Language::Japanese, LanguageOfSystem());
}
void SettingsSaveLoad::SetLanguage(Language language) {
  store::SaveInt(SaveKeys::LANGUAGE, static_cast<int>(language));
}

// Neither the getter nor the setter limits the volume, so its range is up to the caller.
float SettingsSaveLoad::GetVolume() { return Prefs::GetFloat(SaveKeys::VOLUME, VOLUME_DEFAULT); }
void SettingsSaveLoad::SetVolume(float volume) {
  // The store helpers have none for floats, so the write and the save are paired here.
  Prefs::SetFloat(SaveKeys::VOLUME, volume);
  Prefs::Save();
}

int SettingsSaveLoad::GetTiltLevel() {
  // GetEnum serves for a plain int as well. A number outside 0 to 2 gives the default and is not
  // clamped: a stored -1 reads as 2, not 0.
  return store::GetEnum(SaveKeys::TILT_LEVEL, 2, TILT_DEFAULT);
}
void SettingsSaveLoad::SetTiltLevel(int level) { store::SaveInt(SaveKeys::TILT_LEVEL, level); }

bool SettingsSaveLoad::GetAllowNotifications() {
  return PrefsCodec::GetBool(SaveKeys::ALLOW_NOTIFICATIONS, NOTIFICATIONS_DEFAULT);
}
void SettingsSaveLoad::SetAllowNotifications(bool on) {
  store::SaveBool(SaveKeys::ALLOW_NOTIFICATIONS, on);
}

bool SettingsSaveLoad::GetLocationEnabled() {
  return PrefsCodec::GetBool(SaveKeys::LOCATION_ENABLED, LOCATION_DEFAULT);
}
void SettingsSaveLoad::SetLocationEnabled(bool on) {
  store::SaveBool(SaveKeys::LOCATION_ENABLED, on);
}

bool SettingsSaveLoad::GetHaptics() {
  return PrefsCodec::GetBool(SaveKeys::HAPTICS_ENABLED, HAPTICS_DEFAULT);
}
void SettingsSaveLoad::SetHaptics(bool on) { store::SaveBool(SaveKeys::HAPTICS_ENABLED, on); }

bool SettingsSaveLoad::GetSlowText() {
  return PrefsCodec::GetBool(SaveKeys::SLOW_TEXT, SLOW_TEXT_DEFAULT);
}
void SettingsSaveLoad::SetSlowText(bool on) { store::SaveBool(SaveKeys::SLOW_TEXT, on); }

bool SettingsSaveLoad::GetHighContrastText() {
  return PrefsCodec::GetBool(SaveKeys::HIGH_CONTRAST_TEXT, HIGH_CONTRAST_TEXT_DEFAULT);
}
void SettingsSaveLoad::SetHighContrastText(bool on) {
  store::SaveBool(SaveKeys::HIGH_CONTRAST_TEXT, on);
}

bool SettingsSaveLoad::GetICloud() {
  return PrefsCodec::GetBool(SaveKeys::ICLOUD_ENABLED, ICLOUD_DEFAULT);
}
void SettingsSaveLoad::SetICloud(bool on) { store::SaveBool(SaveKeys::ICLOUD_ENABLED, on); }

// Returns what was last recorded and does not ask the system. It has its own key, apart from the
// player's choice in ALLOW_NOTIFICATIONS, so setting one leaves the other as it was.
bool SettingsSaveLoad::GetNotificationsAuthorised() {
  return PrefsCodec::GetBool(SaveKeys::NOTIFICATIONS_AUTHORISED);
}
void SettingsSaveLoad::SetNotificationsAuthorised(bool authorised) {
  store::SaveBool(SaveKeys::NOTIFICATIONS_AUTHORISED, authorised);
}

bool SettingsSaveLoad::GetLocationAuthorised() {
  return PrefsCodec::GetBool(SaveKeys::LOCATION_AUTHORISED);
}
void SettingsSaveLoad::SetLocationAuthorised(bool authorised) {
  store::SaveBool(SaveKeys::LOCATION_AUTHORISED, authorised);
}

bool SettingsSaveLoad::GetNotificationPopupSeen() {
  return PrefsCodec::GetBool(SaveKeys::SEEN_NOTIFICATION_POPUP);
}
void SettingsSaveLoad::SetNotificationPopupSeen(bool seen) {
  store::SaveBool(SaveKeys::SEEN_NOTIFICATION_POPUP, seen);
}

bool SettingsSaveLoad::GetLocationPopupSeen() {
  return PrefsCodec::GetBool(SaveKeys::SEEN_LOCATION_POPUP);
}
void SettingsSaveLoad::SetLocationPopupSeen(bool seen) {
  store::SaveBool(SaveKeys::SEEN_LOCATION_POPUP, seen);
}

// True once SetLocationEnabled has stored either value, so a player who chose "off" can be told
// from one who has not chosen.
bool SettingsSaveLoad::HasSetLocationYet() { return HasKey(SaveKeys::LOCATION_ENABLED); }
bool SettingsSaveLoad::HasKey(std::string_view key) { return Prefs::HasKey(key); }

}  // namespace perch
