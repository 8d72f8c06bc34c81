/*
 * Reads and writes single facts in the preferences store: unlocks, one-time prompts, genders,
 * typed answers, the last place with its sun times, the exhibition's nodes and the names of
 * earlier birds. The class keeps no copy of them, so a getter goes back to the store at each call.
 * Numbers with a known range are checked and texts are cut on the way out, not on the way in,
 * because a stored value may be damaged or foreign. Where a fact has two parts, both are set
 * before the one save that follows.
 */
#include "core/save/save_load.h"

#include <algorithm>

#include "core/bird_config.h"
#include "core/save/save_keys.h"
#include "core/save/store.h"
#include "core/time/day_night_manager.h"
#include "engine/log.h"
#include "engine/text/unicode.h"

namespace perch {
namespace {

// Room for the longest character that a keyboard gives, such as a family of four in emoji.
constexpr std::size_t MOST_BYTES_OF_A_CHARACTER = 32;

// The first characters of a stored text. Only its start is ever decoded, so however long it is,
// this takes no longer than for a text of that length.
std::string TypedText(std::string_view text, int length) {
  // For an answer of 16 characters at most 16 * 32 = 512 bytes are looked at. If that cut falls
  // inside a character, the loop below moves it back to the character's first byte, so that no
  // half of one is decoded. When the whole text fits, end equals its size and the loop must not
  // run, as there is no byte at that position.
  std::size_t end =
      std::min(text.size(), static_cast<std::size_t>(length) * MOST_BYTES_OF_A_CHARACTER);
  // Backs up to the start of a UTF-8 sequence, which has at most three bytes after it.
  for (int i = 0; i < 3 && end > 0 && end < text.size() && (text[end] & 0xC0) == 0x80; ++i) --end;
  // The cut above counts bytes and this one counts characters, so both are needed.
  return unicode::Truncate(text.substr(0, end), length);
}

// The two halves stand or fall together: a stored hour of 6 with a minute of 75 gives the
// fallback, not 6:00.
SimpleTime GetTime(const char* hourKey, const char* minuteKey, SimpleTime fallback) {
  const std::optional<int> hour = store::GetInRange(hourKey, 0, 23);
  const std::optional<int> minute = store::GetInRange(minuteKey, 0, 59);
  return hour && minute ? SimpleTime{*hour, *minute} : fallback;
}

// The hour is only set; the call for the minute then saves both. In the other order the hour would
// stay unsaved.
void SaveTime(const char* hourKey, const char* minuteKey, SimpleTime time) {
  Prefs::SetInt(hourKey, time.Hour);
  store::SaveInt(minuteKey, time.Minute);
}

Gender GetGender(const char* key) { return store::GetEnum(key, Gender::NonBinary, Gender::NotSet); }

}  // namespace

bool SaveLoad::DebugMode() { return PrefsCodec::GetBool(SaveKeys::DEBUG_MODE); }
void SaveLoad::SetDebugMode(bool on) { store::SaveBool(SaveKeys::DEBUG_MODE, on); }

int SaveLoad::GetDebugHours() {
  // The calendar ends well within ten thousand years either way.
  constexpr int LONGEST = 10'000 * 366 * 24;
  // The limit is 87,840,000 hours, which fits an int with room to spare. A missing or larger value
  // gives no shift at all rather than the nearest limit.
  return store::GetInRange(SaveKeys::DEBUG_HOURS, -LONGEST, LONGEST).value_or(0);
}
void SaveLoad::SetDebugHours(int hours) { store::SaveInt(SaveKeys::DEBUG_HOURS, hours); }

bool SaveLoad::SeenPermissions() { return PrefsCodec::GetBool(SaveKeys::SEEN_PERMISSIONS); }
void SaveLoad::SaveSeenPermissions() { store::SaveBool(SaveKeys::SEEN_PERMISSIONS, true); }

bool SaveLoad::GetRequestedReview() { return PrefsCodec::GetBool(SaveKeys::REQUESTED_REVIEW); }
void SaveLoad::SetRequestedReview() { store::SaveBool(SaveKeys::REQUESTED_REVIEW, true); }

bool SaveLoad::PoetryUnlocked() { return PrefsCodec::GetBool(SaveKeys::POETRY_UNLOCKED); }
void SaveLoad::SetPoetryUnlocked(bool unlocked) {
  store::SaveBool(SaveKeys::POETRY_UNLOCKED, unlocked);
}

bool SaveLoad::ArtGalleryUnlocked() { return PrefsCodec::GetBool(SaveKeys::GALLERY_UNLOCKED); }
void SaveLoad::SetArtGalleryUnlocked(bool unlocked) {
  store::SaveBool(SaveKeys::GALLERY_UNLOCKED, unlocked);
}

bool SaveLoad::GardenUnlocked() { return PrefsCodec::GetBool(SaveKeys::GARDEN_UNLOCKED); }
void SaveLoad::SetGardenUnlocked(bool unlocked) {
  store::SaveBool(SaveKeys::GARDEN_UNLOCKED, unlocked);
}

Gender SaveLoad::GetPlayerGender() { return GetGender(SaveKeys::PLAYER_GENDER); }
void SaveLoad::SetPlayerGender(Gender gender) {
  // The number of the enumerator goes into the save, so existing values of Gender must keep their
  // numbers.
  store::SaveInt(SaveKeys::PLAYER_GENDER, static_cast<int>(gender));
}

Gender SaveLoad::GetBirdGender() { return GetGender(SaveKeys::BIRD_GENDER); }
void SaveLoad::SetBirdGender(Gender gender) {
  store::SaveInt(SaveKeys::BIRD_GENDER, static_cast<int>(gender));
}

int SaveLoad::GetCurrentAgeStage(int ageInDays) {
  // Whole periods lived, counted from one. If a period were ten days, day 9 would give 9 / 10 + 1
  // = 1 and day 10 would give 2. The clamp keeps a bird that outlives the last period in the last
  // stage, and a negative age in the first.
  return std::clamp(ageInDays / BirdConfig::DaysPerAgePeriod + 1, 1, BirdConfig::AgeStages);
}

bool SaveLoad::HasKey(std::string_view key) { return Prefs::HasKey(key); }
// Only the returned copy is cut; the stored text stays as it is. A line of a poem needs
// TYPED_LONG_LENGTH here, or it loses all after the sixteenth character.
std::string SaveLoad::GetKey(std::string_view key, int length) {
  return TypedText(Prefs::GetString(key), length);
}
int SaveLoad::GetInt(std::string_view key) { return Prefs::GetInt(key); }

void SaveLoad::SaveNewKey(std::string_view key, std::string_view value) {
  Log::Info("<color=aqua>Setting new key {} to {}</color>", key, value);
  Prefs::SetString(key, value);
  // The language is kept as its enumerator's number. Neither entry is sure to reach the disk until
  // something saves the store.
  Prefs::SetInt(std::string(key) + "_l", static_cast<int>(CurrentLanguage::Get()));
}

bool SaveLoad::HasSavedLocation() {
  return HasKey(SaveKeys::SAVED_LAT) && HasKey(SaveKeys::SAVED_LONG);
}

void SaveLoad::SaveCurrentLocation(const LocationData& location) {
  // Coordinates are stored as floats, so those read back may be slightly rounded.
  Prefs::SetFloat(SaveKeys::SAVED_LAT, static_cast<float>(location.Latitude));
  Prefs::SetFloat(SaveKeys::SAVED_LONG, static_cast<float>(location.Longitude));
  Prefs::Save();
}

LocationData SaveLoad::GetLastSavedLocation() {
  // Ask HasSavedLocation first: missing coordinates read as zero, and zero latitude and longitude
  // are a valid place.
  return {"", Prefs::GetFloat(SaveKeys::SAVED_LAT), Prefs::GetFloat(SaveKeys::SAVED_LONG)};
}

SimpleTime SaveLoad::GetLastSunriseTime() {
  return GetTime(SaveKeys::SUNRISE_HOUR, SaveKeys::SUNRISE_MINUTE,
                 {DayNightManager::DEFAULT_SUNRISE_HOUR, DayNightManager::DEFAULT_SUNRISE_MINUTE});
}

SimpleTime SaveLoad::GetLastSunsetTime() {
  return GetTime(SaveKeys::SUNSET_HOUR, SaveKeys::SUNSET_MINUTE,
                 {DayNightManager::DEFAULT_SUNSET_HOUR, DayNightManager::DEFAULT_SUNSET_MINUTE});
}

void SaveLoad::SaveSunriseTime(SimpleTime time) {
  SaveTime(SaveKeys::SUNRISE_HOUR, SaveKeys::SUNRISE_MINUTE, time);
}

void SaveLoad::SaveSunsetTime(SimpleTime time) {
  SaveTime(SaveKeys::SUNSET_HOUR, SaveKeys::SUNSET_MINUTE, time);
}

std::vector<std::string> SaveLoad::GetUnseenDemoNodes() {
  return PrefsCodec::GetStringArray(SaveKeys::SEEN_DEMO_NODES);
}
void SaveLoad::SetDemoNodes(const std::vector<std::string>& nodes) {
  store::SaveStrings(SaveKeys::SEEN_DEMO_NODES, nodes);
}

std::vector<std::string> SaveLoad::GetUnseenArtNodes() {
  return PrefsCodec::GetStringArray(SaveKeys::SEEN_ART_NODES);
}
void SaveLoad::SetArtNodes(const std::vector<std::string>& nodes) {
  store::SaveStrings(SaveKeys::SEEN_ART_NODES, nodes);
}

std::vector<std::string> SaveLoad::GetOldBirdNames() {
  std::vector<std::string> names = PrefsCodec::GetStringArray(SaveKeys::OLD_NAMES);
  // Names are cut on reading, to the length of a typed answer, since the stored list may hold
  // longer ones.
  for (std::string& name : names) name = TypedText(name, TYPED_LENGTH);
  return names;
}
void SaveLoad::AddBirdName(const std::string& name) { store::Append(SaveKeys::OLD_NAMES, name); }

}  // namespace perch
