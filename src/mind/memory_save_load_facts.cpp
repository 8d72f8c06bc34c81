// The facts that are each one plain value under one key.

#include "core/save/save_keys.h"
#include "core/save/store.h"
#include "mind/memory_save_load.h"

namespace perch {

// Age is kept in days. The setter overwrites the stored number, so a caller that ages the bird
// passes the new total, not the days to add.
int MemorySaveLoad::GetAge() { return store::GetCount(SaveKeys::AGE_KEY); }
void MemorySaveLoad::SetAge(int days) { store::SaveInt(SaveKeys::AGE_KEY, days); }

int MemorySaveLoad::GetActionQueuePos() { return Prefs::GetInt(SaveKeys::ACTION_QUEUE_POS); }
void MemorySaveLoad::SetActionQueuePos(int position) {
  store::SaveInt(SaveKeys::ACTION_QUEUE_POS, position);
}

std::string MemorySaveLoad::GetLastConvoNode() {
  return Prefs::GetString(SaveKeys::LAST_CONVO_NODE);
}
void MemorySaveLoad::SetLastConvoNode(std::string_view node) {
  store::SaveString(SaveKeys::LAST_CONVO_NODE, node);
}

std::string MemorySaveLoad::GetLastArtNode() { return Prefs::GetString(SaveKeys::LAST_ART_NODE); }
void MemorySaveLoad::SetLastArtNode(std::string_view node) {
  store::SaveString(SaveKeys::LAST_ART_NODE, node);
}

// Both work on one flag: SetNames takes no names, it records whether they have been set.
bool MemorySaveLoad::GetNamesSet() { return PrefsCodec::GetBool(SaveKeys::SET_NAMES); }
void MemorySaveLoad::SetNames(bool set) { store::SaveBool(SaveKeys::SET_NAMES, set); }

bool MemorySaveLoad::GetSeenWeather() { return PrefsCodec::GetBool(SaveKeys::SEEN_WEATHER); }
void MemorySaveLoad::SetSeenWeather(bool seen) { store::SaveBool(SaveKeys::SEEN_WEATHER, seen); }

bool MemorySaveLoad::GetSeenWaterfall() { return PrefsCodec::GetBool(SaveKeys::SEEN_WATERFALL); }
void MemorySaveLoad::SetSeenWaterfall(bool seen) {
  store::SaveBool(SaveKeys::SEEN_WATERFALL, seen);
}

bool MemorySaveLoad::GetSeenNotifRequest() {
  return PrefsCodec::GetBool(SaveKeys::SEEN_NOTIF_REQUEST);
}
void MemorySaveLoad::SetSeenNotifRequest(bool seen) {
  store::SaveBool(SaveKeys::SEEN_NOTIF_REQUEST, seen);
}

bool MemorySaveLoad::GetSeenPoetry() { return PrefsCodec::GetBool(SaveKeys::SEEN_POETRY); }
void MemorySaveLoad::SetSeenPoetry(bool seen) { store::SaveBool(SaveKeys::SEEN_POETRY, seen); }

bool MemorySaveLoad::GetSeenArtGallery() { return PrefsCodec::GetBool(SaveKeys::SEEN_ART_GALL); }
void MemorySaveLoad::SetSeenArtGallery(bool seen) {
  store::SaveBool(SaveKeys::SEEN_ART_GALL, seen);
}

bool MemorySaveLoad::GetSeenGarden() { return PrefsCodec::GetBool(SaveKeys::SEEN_GARDEN); }
void MemorySaveLoad::SetSeenGarden(bool seen) { store::SaveBool(SaveKeys::SEEN_GARDEN, seen); }

// The key doesn't carry the methods' name. The getter and the setter must go on using the same
// one, since a flag saved under one key is not found under another.
bool MemorySaveLoad::GetSeenGalleryName() {
  return PrefsCodec::GetBool(SaveKeys::SEEN_DEATH_GALLERY);
}
void MemorySaveLoad::SetSeenGalleryName(bool seen) {
  store::SaveBool(SaveKeys::SEEN_DEATH_GALLERY, seen);
}

// The setter is SetSeenGardenFull and the getter GetSeenFullGarden, yet they share one key. It is
// separate from SEEN_GARDEN, so either flag can be set without the other.
bool MemorySaveLoad::GetSeenFullGarden() { return PrefsCodec::GetBool(SaveKeys::SEEN_FULL_GARDEN); }
void MemorySaveLoad::SetSeenGardenFull(bool seen) {
  store::SaveBool(SaveKeys::SEEN_FULL_GARDEN, seen);
}

int MemorySaveLoad::GetNumPoemsSeen() { return store::GetCount(SaveKeys::NUM_POEMS_SEEN); }
void MemorySaveLoad::SetNumPoemsSeen(int count) { store::SaveInt(SaveKeys::NUM_POEMS_SEEN, count); }

int MemorySaveLoad::GetNumArtSeen() { return store::GetCount(SaveKeys::NUM_ART_SEEN); }
void MemorySaveLoad::SetNumArtSeen(int count) { store::SaveInt(SaveKeys::NUM_ART_SEEN, count); }

// Holds a stage of life, not an age in days, so it isn't comparable with GetAge.
int MemorySaveLoad::GetSeenLifeAge() { return Prefs::GetInt(SaveKeys::LIFE_AGE); }
void MemorySaveLoad::SetSeenLifeAge(int ageStage) { store::SaveInt(SaveKeys::LIFE_AGE, ageStage); }

// The fallback of -2 can't be a day counted from 0 up. On day 0 it lies two days back, so a test
// for a talk today or yesterday fails, whereas -1 would pass for yesterday.
int MemorySaveLoad::GetMostRecentDayOfLifeChat() {
  return Prefs::GetInt(SaveKeys::DAY_OF_LIFE_CHAT, -2);
}
void MemorySaveLoad::SetMostRecentDayOfLifeChat(int day) {
  store::SaveInt(SaveKeys::DAY_OF_LIFE_CHAT, day);
}

// The four setters for these chats, down to SetHadLastDayChat, take no argument and store true, so
// they can mark a chat as held but can't take it back.
bool MemorySaveLoad::HadEndOfYouthChat() {
  return PrefsCodec::GetBool(SaveKeys::HAD_END_OF_YOUTH_CHAT);
}
void MemorySaveLoad::SetHadEndOfYouthChat() {
  store::SaveBool(SaveKeys::HAD_END_OF_YOUTH_CHAT, true);
}

bool MemorySaveLoad::HadEndOfAdultChat() {
  return PrefsCodec::GetBool(SaveKeys::HAD_END_OF_ADULT_CHAT);
}
void MemorySaveLoad::SetHadEndOfAdultChat() {
  store::SaveBool(SaveKeys::HAD_END_OF_ADULT_CHAT, true);
}

bool MemorySaveLoad::HadEndOfMiddleAgeChat() {
  return PrefsCodec::GetBool(SaveKeys::HAD_END_OF_MIDDLE_AGE_CHAT);
}
void MemorySaveLoad::SetHadEndOfMiddleAgeChat() {
  store::SaveBool(SaveKeys::HAD_END_OF_MIDDLE_AGE_CHAT, true);
}

bool MemorySaveLoad::HadLastDayChat() { return PrefsCodec::GetBool(SaveKeys::HAD_LAST_DAY_CHAT); }
void MemorySaveLoad::SetHadLastDayChat() { store::SaveBool(SaveKeys::HAD_LAST_DAY_CHAT, true); }

// MaySleep in opening.cpp reads this: on the day that SecondPenultimateLastDay reports, the bird
// doesn't go to sleep until the flag is true.
bool MemorySaveLoad::GetSeenSecondPenultimateConvo() {
  return PrefsCodec::GetBool(SaveKeys::SEEN_SECOND_PENULTIMATE_CONVO);
}
void MemorySaveLoad::SetSeenSecondPenultimateConvo(bool seen) {
  store::SaveBool(SaveKeys::SEEN_SECOND_PENULTIMATE_CONVO, seen);
}

bool MemorySaveLoad::GetSeenPenultimateConvo() {
  return PrefsCodec::GetBool(SaveKeys::SEEN_PENULTIMATE_CONVO);
}
void MemorySaveLoad::SetSeenPenultimateConvo(bool seen) {
  store::SaveBool(SaveKeys::SEEN_PENULTIMATE_CONVO, seen);
}

// PoetryConvo stores true here once the player has given the final poem's line, before the recital
// begins.
bool MemorySaveLoad::SeenFinalPoem() { return PrefsCodec::GetBool(SaveKeys::SEEN_FINAL_POEM); }
void MemorySaveLoad::SetSeenFinalPoem(bool seen) {
  store::SaveBool(SaveKeys::SEEN_FINAL_POEM, seen);
}

// Despite its key, this is a day number and not a flag, so it needs no reset at midnight: a later
// day simply differs from it. The fallback of -1 matches no day from 0 up.
int MemorySaveLoad::GetLastTalkedAboutMoonDay() {
  return Prefs::GetInt(SaveKeys::SAID_MOON_TODAY, -1);
}
void MemorySaveLoad::SetTalkedAboutMoonDay(int day) {
  store::SaveInt(SaveKeys::SAID_MOON_TODAY, day);
}

// WeatherConvo puts the four increments into a table of plain void() function pointers, so they
// have to stay static and free of parameters.
int MemorySaveLoad::GetNumTimesRained() { return store::GetCount(SaveKeys::TIMES_RAINED); }
void MemorySaveLoad::IncrementNumTimesRained() { store::Increment(SaveKeys::TIMES_RAINED); }

int MemorySaveLoad::GetNumTimesClearSky() { return store::GetCount(SaveKeys::TIMES_CLEAR); }
void MemorySaveLoad::IncrementNumTimesClearSky() { store::Increment(SaveKeys::TIMES_CLEAR); }

int MemorySaveLoad::GetNumTimesSnowed() { return store::GetCount(SaveKeys::TIMES_SNOWED); }
void MemorySaveLoad::IncrementNumTimesSnowed() { store::Increment(SaveKeys::TIMES_SNOWED); }

int MemorySaveLoad::GetNumTimesCloudy() { return store::GetCount(SaveKeys::TIMES_CLOUDY); }
void MemorySaveLoad::IncrementNumTimesCloudy() { store::Increment(SaveKeys::TIMES_CLOUDY); }

}  // namespace perch
