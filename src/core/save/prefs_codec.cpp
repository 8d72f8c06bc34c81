/*
 * Packs lists, flags and dates into the ints and strings of Prefs, and unpacks them again. Each
 * getter checks for the key first or passes a fallback, and the list and date getters check the
 * layout before they trust its contents. Each setter and its getter must change together, or
 * stored values stop reading back.
 */
#include "core/save/prefs_codec.h"

#include "core/util/base64.h"
#include "core/util/parse_utils.h"
#include "engine/log.h"
#include "engine/platform/prefs.h"

namespace perch {
namespace {

constexpr char INT32_LIST = static_cast<char>(PrefsCodec::ArrayType::Int32);
constexpr char STRING_LIST = static_cast<char>(PrefsCodec::ArrayType::String);
// Each length is stored in one byte.
constexpr int LONGEST_TEXT = 255;

// The kind sits above the 62 bits left for the ticks. Neither bit set means an unspecified kind.
constexpr uint64_t UTC_BIT = uint64_t{1} << 62;
constexpr uint64_t LOCAL_BIT = uint64_t{1} << 63;
constexpr uint64_t TICK_BITS = UTC_BIT - 1;

template <class Value>
Value Corrupt(std::string_view key) {
  Log::Error("Corrupt preference file for {}", key);
  return {};
}

// The UTF-16 units of the character that a byte of UTF-8 starts; none for its further bytes.
int Utf16Units(unsigned char byte) {
  if ((byte & 0xC0) == 0x80) return 0;
  return byte >= 0xF0 ? 2 : 1;
}

// Takes whole characters of that many UTF-16 units off the front of the text.
std::optional<std::string> Take(std::string_view& text, int units) {
  // Goes on past zero units while further bytes follow, so the last character is taken whole: "é"
  // is one unit but two bytes. Units left over mean that the text ended early, and a negative
  // count means that the length would split a surrogate pair.
  size_t end = 0;
  while (end < text.size() && (units > 0 || Utf16Units(text[end]) == 0)) {
    units -= Utf16Units(text[end++]);
  }
  if (units != 0) return std::nullopt;
  std::string taken(text.substr(0, end));
  text.remove_prefix(end);
  return taken;
}

}  // namespace

void PrefsCodec::SetBool(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

bool PrefsCodec::GetBool(std::string_view key, bool fallback) {
  // Any stored int other than 1 reads as false.
  return Prefs::GetInt(key, fallback ? 1 : 0) == 1;
}

void PrefsCodec::SetIntArray(std::string_view key, const std::vector<int>& values) {
  std::string bytes(1, INT32_LIST);
  for (int value : values) {
    // 258 becomes the bytes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
  }
  Prefs::SetString(key, Base64::Encode(bytes));
}

std::vector<int> PrefsCodec::GetIntArray(std::string_view key) {
  if (!Prefs::HasKey(key)) return {};
  const std::optional<std::string> bytes = Base64::Decode(Prefs::GetString(key));
  // One type byte and four for each int give sizes of 1, 5, 9 and so on. The test also rejects an
  // empty result, so front() has a byte to read.
  if (!bytes || bytes->size() % 4 != 1) return Corrupt<std::vector<int>>(key);
  if (bytes->front() != INT32_LIST) {
    Log::Error("{} is not a Int32 array", key);
    return {};
  }
  std::vector<int> values(bytes->size() / 4);
  for (size_t i = 0; i < values.size() * 4; ++i) {
    values[i / 4] |= static_cast<unsigned char>((*bytes)[i + 1]) << (i % 4 * 8);
  }
  return values;
}

bool PrefsCodec::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  std::string header(1, STRING_LIST);
  std::string texts;
  for (const std::string& value : values) {
    int length = 0;
    for (char byte : value) length += Utf16Units(byte);
    // Checked before anything is written, so a refused list leaves the old value in place.
    if (length > LONGEST_TEXT) {
      Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
      return false;
    }
    header += static_cast<char>(length);
    texts += value;
  }
  Prefs::SetString(key, Base64::Encode(header) + "|" + texts);
  return true;
}

std::vector<std::string> PrefsCodec::GetStringArray(std::string_view key) {
  using Texts = std::vector<std::string>;
  if (!Prefs::HasKey(key)) return {};
  const std::string stored = Prefs::GetString(key);
  // Base64 has no "|", so the first one ends the header even if the texts contain others. The list
  // "é", "ab" has the header bytes 3, 1, 2.
  const size_t bar = stored.find('|');
  if (bar == std::string::npos || bar < 4) return Corrupt<Texts>(key);
  const std::optional<std::string> header = Base64::Decode(stored.substr(0, bar));
  if (!header) return Corrupt<Texts>(key);
  if (header->front() != STRING_LIST) {
    Log::Error("{} is not a string array", key);
    return {};
  }

  Texts values;
  std::string_view rest = std::string_view(stored).substr(bar + 1);
  // Read as unsigned, so that lengths from 128 to 255 do not turn negative.
  for (unsigned char length : header->substr(1)) {
    std::optional<std::string> value = Take(rest, length);
    if (!value) return Corrupt<Texts>(key);
    values.push_back(std::move(*value));
  }
  return values;
}

void PrefsCodec::SetDateTime(std::string_view key, const DateTime& value) {
  uint64_t packed = value.Ticks();
  if (value.Kind() == DateTimeKind::Utc) packed |= UTC_BIT;
  // Replaces the local ticks with universal ones. The top bit makes the stored decimal number
  // negative.
  if (value.Kind() == DateTimeKind::Local) packed = value.ToUniversalTime().Ticks() | LOCAL_BIT;
  Prefs::SetString(key, std::to_string(static_cast<int64_t>(packed)));
}

std::optional<DateTime> PrefsCodec::GetDateTime(std::string_view key) {
  if (!Prefs::HasKey(key)) return std::nullopt;
  const std::optional<int64_t> packed = ParseUtils::ParseLong(Prefs::GetString(key));
  // Masks off the kind before the range check, which would otherwise reject every UTC value.
  const auto ticks = static_cast<int64_t>(packed.value_or(0) & TICK_BITS);
  if (!packed || ticks > DateTime::MAX_TICKS) return Corrupt<std::optional<DateTime>>(key);

  const DateTime universal = DateTime::FromTicks(ticks, DateTimeKind::Utc);
  if (*packed & LOCAL_BIT) return universal.ToLocalTime();
  return *packed & UTC_BIT ? universal : DateTime::FromTicks(ticks, DateTimeKind::Unspecified);
}

}  // namespace perch
