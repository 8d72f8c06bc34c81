/*
 * Builds the strings for facts that exist once per day, seed, alert, phrase or set of tags, by
 * joining a constant from SaveKeys with the part that varies. Nothing here touches the store or
 * checks its argument, so a value is found again only by the same function with the same argument.
 */
#include "core/save/save_keys.h"

#include <fmt/format.h>

#include "speech/generative_dialogue.h"

namespace perch {
namespace {

// No separator goes between the two parts: MOOD_KEY and day 12 give "Md12".
std::string Join(const auto& front, const auto& back) { return fmt::format("{}{}", front, back); }

}  // namespace

std::string SaveKeys::GetDayMoodKey(int day) { return Join(MOOD_KEY, day); }
std::string SaveKeys::GetDayVisitsKey(int day) { return Join(VISITS_PER_DAY, day); }
std::string SaveKeys::GetDayAlertsKey(int day) { return Join(ALERTS_PER_DAY, day); }
std::string SaveKeys::GetDaysSangKey(int day) { return Join(SING_KEY, day); }

std::string SaveKeys::GetPlantedSeedHoleKey(std::string_view seedId) {
  return Join(SEED_HOLE, seedId);
}

std::string SaveKeys::GetPlantBirthdayKey(std::string_view seedId) {
  return Join(PLANT_BIRTHDAY, seedId);
}

std::string SaveKeys::GetPlantedShrubKey(std::string_view seedId) {
  return Join(SHRUB_POSITION, seedId);
}

std::string SaveKeys::GetNotificationDateKey(std::string_view identifier) {
  return Join(NOTIF_DATE_PREFIX, identifier);
}

std::string SaveKeys::GetNotificationInfoKey(std::string_view identifier) {
  return Join(NOTIF_INFO_KEY, identifier);
}

std::string SaveKeys::GetGenerativeTermsPath(std::string_view group) {
  return fmt::format("{}/{}", GenerativeDialogue::GENERATIVE_TEXT_DIRECTORY, group);
}

std::string SaveKeys::GetGenerativeTextKey(std::string_view phraseKey) {
  return Join(phraseKey, GENERATED_TERM);
}

std::string SaveKeys::GetLastSaidTerm(std::string_view phraseKey) {
  return Join(phraseKey, LAST_SAID_TERM);
}

std::string SaveKeys::GetShuffledDialogueNodesTerm(const std::vector<std::string>& tags) {
  std::string key;
  // Each tag brings its own comma, so "a" and "b" give "a,b,_NShf", and no tags at all give just
  // "_NShf".
  for (const std::string& tag : tags) key += tag + ",";
  return key + SHUFFLED_NODES;
}

}  // namespace perch
