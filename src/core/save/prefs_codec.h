#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"

namespace perch {

// Keeps the kinds of value that the preferences store lacks in its ints and texts. Saved games
// depend on these layouts to the byte. Nothing here saves the store. A missing key reads as empty;
// so does a corrupt value, after it has been logged.
class PrefsCodec {
public:
  // The byte at the start of a list. Only lists of ints and of texts are ever stored.
  enum class ArrayType : char { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

  // The int 1 or 0.
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool fallback = false);

  // Base64 of the byte 1 and the ints, each in four bytes, least significant first.
  static void SetIntArray(std::string_view key, const std::vector<int>& values);
  static std::vector<int> GetIntArray(std::string_view key);

  // Base64 of the byte 3 and each text's length in UTF-16 units, then "|", then the joined texts.
  // A text of more than 255 units is refused, and nothing is stored.
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
  static std::vector<std::string> GetStringArray(std::string_view key);

  // A decimal 64-bit number: the ticks, with the kind in the top two bits. A local time is stored
  // as its instant, so it reads back right in another time zone.
  static void SetDateTime(std::string_view key, const DateTime& value);
  static std::optional<DateTime> GetDateTime(std::string_view key);
};

}  // namespace perch
