/*
 * Keeps the bird's facts as small values under fixed keys, and derives the phases of its life from
 * the stored age. Facts that belong to a day are held in two parts: a list of the days that have
 * one, and a key for each of those days. Writers must keep both in step, since the readers are
 * given the list key together with the function that builds the day keys. Days are counted in the
 * bird's age, not by the calendar.
 */
#include "mind/memory_save_load.h"

#include <algorithm>

#include "core/bird_config.h"
#include "core/save/save_keys.h"
#include "core/save/store.h"
#include "core/util/list_extentions.h"
#include "core/util/parse_utils.h"
#include "core/util/text_utils.h"
#include "engine/log.h"
#include "engine/platform/clock.h"

namespace perch {
namespace {

// Stores a value for the bird's present age, and lists that day among those that have one.
void SaveForToday(const char* daysKey, std::string (*dayKey)(int), int value) {
  // If the age is put back, as a late talk about growing up does, a day can come round again and
  // its old value is replaced or counted on.
  const int today = MemorySaveLoad::GetAge();
  Prefs::SetInt(dayKey(today), value);
  std::vector<int> days = PrefsCodec::GetIntArray(daysKey);
  ListExtentions::AddOnce(days, today);
  store::SaveInts(daysKey, days);
}

void CountToday(const char* daysKey, std::string (*dayKey)(int)) {
  // A missing count reads as zero, so the first visit of a day stores 1 and the third turns 2 into
  // 3.
  SaveForToday(daysKey, dayKey, store::GetCount(dayKey(MemorySaveLoad::GetAge())) + 1);
}

std::vector<ActionType> GetActions(const char* key) {
  std::vector<ActionType> types;
  // The numbers are cast unchecked, so renumbering ActionType would change the meaning of existing
  // saves.
  for (int type : PrefsCodec::GetIntArray(key)) types.push_back(static_cast<ActionType>(type));
  return types;
}

}  // namespace

// Every stage but the last has the common length. Were that 7 days and the final one 5, four
// stages would give 3 * 7 + 5 = 26, with 25 as the last day alive.
int MemorySaveLoad::GetDeathDay() {
  return BirdConfig::DaysPerFinalAgePeriod +
         BirdConfig::DaysPerAgePeriod * (BirdConfig::AgeStages - 1);
}

bool MemorySaveLoad::SecondPenultimateLastDay() { return GetAge() == GetDeathDay() - 3; }
bool MemorySaveLoad::PenultimateLastDay() { return GetAge() == GetDeathDay() - 2; }
bool MemorySaveLoad::LastDay() { return GetAge() == GetDeathDay() - 1; }
// Covers both phases after the end: the first day of emptiness is the death day itself, and the
// egg comes from the day after.
bool MemorySaveLoad::BirdIsDead() { return GetAge() >= GetDeathDay(); }
bool MemorySaveLoad::FirstDayOfEmptiness() { return GetAge() == GetDeathDay(); }
bool MemorySaveLoad::ReadyForTheEgg() { return GetAge() > GetDeathDay(); }

Date MemorySaveLoad::GetLastDay() {
  for (const char* key :
       {SaveKeys::LAST_HOUR, SaveKeys::LAST_DAY, SaveKeys::LAST_MONTH, SaveKeys::LAST_YEAR}) {
    // One missing part voids the whole date, so that no half-stored visit is returned.
    if (!Prefs::HasKey(key)) return {};
  }
  return {Prefs::GetInt(SaveKeys::LAST_HOUR), Prefs::GetInt(SaveKeys::LAST_DAY),
          Prefs::GetInt(SaveKeys::LAST_MONTH), Prefs::GetInt(SaveKeys::LAST_YEAR)};
}

void MemorySaveLoad::SetMostRecentVisit(int hour, int day, int month, int year) {
  Prefs::SetInt(SaveKeys::LAST_HOUR, hour);
  Prefs::SetInt(SaveKeys::LAST_DAY, day);
  Prefs::SetInt(SaveKeys::LAST_MONTH, month);
  Prefs::SetInt(SaveKeys::LAST_YEAR, year);
  Prefs::Save();
}

std::map<int, int> MemorySaveLoad::GetVisitsPerDay() {
  return store::GetPerDay(SaveKeys::SEPARATE_DAYS, SaveKeys::GetDayVisitsKey);
}

void MemorySaveLoad::FreshVisitToday() {
  // Must be tested before CountToday, which creates the list. After ForgetVisits the list is gone,
  // so the next visit sets a new first date.
  if (!Prefs::HasKey(SaveKeys::SEPARATE_DAYS)) {
    PrefsCodec::SetDateTime(SaveKeys::FIRST_VISIT_KEY, Clock::Now());
  }
  CountToday(SaveKeys::SEPARATE_DAYS, SaveKeys::GetDayVisitsKey);
}

void MemorySaveLoad::ForgetVisits() {
  // The list is the only record of which day keys exist, so it goes last. Day counts left behind
  // would be counted on by CountToday.
  for (int day : PrefsCodec::GetIntArray(SaveKeys::SEPARATE_DAYS)) {
    Prefs::DeleteKey(SaveKeys::GetDayVisitsKey(day));
  }
  Prefs::DeleteKey(SaveKeys::SEPARATE_DAYS);
}

DateTime MemorySaveLoad::GetFirstVisit() {
  return PrefsCodec::GetDateTime(SaveKeys::FIRST_VISIT_KEY).value_or(Clock::Now());
}

DateTime MemorySaveLoad::GetLastGreetingDate() {
  return PrefsCodec::GetDateTime(SaveKeys::LAST_GREETING).value_or(Clock::Now());
}

void MemorySaveLoad::SetLastGreetingDate(const DateTime& date) {
  store::SaveDateTime(SaveKeys::LAST_GREETING, date);
}

std::map<int, bool> MemorySaveLoad::GetMoods() {
  std::map<int, bool> moods;
  for (auto [day, mood] : store::GetPerDay(SaveKeys::MOOD_DAYS_KEY, SaveKeys::GetDayMoodKey)) {
    moods[day] = mood == 1;
  }
  return moods;
}

void MemorySaveLoad::SetMood(bool goodMood) {
  // One mood is kept for each day; a later one replaces it.
  SaveForToday(SaveKeys::MOOD_DAYS_KEY, SaveKeys::GetDayMoodKey, goodMood ? 1 : 0);
}

std::map<int, int> MemorySaveLoad::GetSingingDays() {
  return store::GetPerDay(SaveKeys::SING_DAYS_KEY, SaveKeys::GetDaysSangKey);
}

void MemorySaveLoad::StartedSinging() {
  CountToday(SaveKeys::SING_DAYS_KEY, SaveKeys::GetDaysSangKey);
}

std::vector<SadData> MemorySaveLoad::GetSadDays() {
  std::vector<SadData> days;
  for (const std::string& record : PrefsCodec::GetStringArray(SaveKeys::SAD_DAYS)) {
    const std::vector<std::string> fields = TextUtils::Split(record, ',');
    const std::optional<int> day = ParseUtils::ParseIntCultureInvariant(fields[0]);
    // A record such as "12,1,0" means day 12, sad and not cheered up. Fields after the third are
    // ignored.
    if (day && fields.size() >= 3) {
      days.push_back({*day, fields[1] == "1", fields[2] == "1"});
    } else {
      Log::Warning("Skipping the malformed sad-day record \"{}\"", record);
    }
  }
  return days;
}

void MemorySaveLoad::SetSadDay(int age, bool sad, bool cheeredUp) {
  std::vector<SadData> days = GetSadDays();
  // A day already listed is overwritten in place, and a new one goes to the end. As the whole list
  // is written back, records that GetSadDays skipped disappear from the store.
  const auto found = std::ranges::find(days, age, &SadData::Day);
  (found == days.end() ? days.emplace_back() : *found) = {age, sad, cheeredUp};

  std::vector<std::string> records;
  for (const SadData& day : days) {
    // The d format writes a bool as 1 or 0, which is what GetSadDays compares with.
    records.push_back(fmt::format("{},{:d},{:d}", day.Day, day.Sad, day.CheeredUp));
  }
  store::SaveStrings(SaveKeys::SAD_DAYS, records);
}

std::vector<ActionType> MemorySaveLoad::GetUnlockedActions() {
  return GetActions(SaveKeys::AVAIL_ACTIONS);
}

void MemorySaveLoad::UnlockAction(ActionType type) {
  // Unlocked actions form a set, so a repeated unlock changes nothing.
  if (ListExtentions::Contains(GetUnlockedActions(), type)) return;
  store::Append(SaveKeys::AVAIL_ACTIONS, static_cast<int>(type));
}

std::vector<ActionType> MemorySaveLoad::GetActionHistory() {
  return GetActions(SaveKeys::ACTION_HISTORY);
}

void MemorySaveLoad::CompleteAction(ActionType type) {
  // Unlike the unlocked actions, the history keeps repeats, in the order of completion.
  store::Append(SaveKeys::ACTION_HISTORY, static_cast<int>(type));
}

}  // namespace perch
