#pragma once

#include <string_view>

#include "core/localisation/language.h"

namespace perch {

// The player's settings, and what the device has authorised. Every setter saves at once, and a new
// life keeps them all.
class SettingsSaveLoad {
public:
  static constexpr bool NOTIFICATIONS_DEFAULT = false;
  static constexpr bool LOCATION_DEFAULT = false;
  static constexpr bool HAPTICS_DEFAULT = true;
  static constexpr bool SLOW_TEXT_DEFAULT = false;
  static constexpr bool HIGH_CONTRAST_TEXT_DEFAULT = false;
  static constexpr bool ICLOUD_DEFAULT = false;
  static constexpr int TILT_DEFAULT = 2;
  static constexpr float VOLUME_DEFAULT = 1;

  static bool GetAllowNotifications();
  static void SetAllowNotifications(bool on);
  static bool GetLocationEnabled();
  static void SetLocationEnabled(bool on);
  static bool HasSetLocationYet();
  static bool GetHaptics();
  static void SetHaptics(bool on);
  static bool GetSlowText();
  static void SetSlowText(bool on);
  static bool GetHighContrastText();
  static void SetHighContrastText(bool on);
  static bool GetICloud();
  static void SetICloud(bool on);
  // From 0 to 2.
  static int GetTiltLevel();
  static void SetTiltLevel(int level);
  static float GetVolume();
  static void SetVolume(float volume);
  // The system's language, or English, until the player has chosen one.
  static Language GetLanguage();
  static void SetLanguage(Language language);

  static bool GetNotificationsAuthorised();
  static void SetNotificationsAuthorised(bool authorised);
  static bool GetLocationAuthorised();
  static void SetLocationAuthorised(bool authorised);
  static bool GetNotificationPopupSeen();
  static void SetNotificationPopupSeen(bool seen);
  static bool GetLocationPopupSeen();
  static void SetLocationPopupSeen(bool seen);

  static bool HasKey(std::string_view key);
};

}  // namespace perch
