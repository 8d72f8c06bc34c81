/*
 * Holds the bird's memory as a copy of the stored facts and keeps its age and visits up to date.
 * Remember fills the copy, and StartNewVisit then builds on the loaded age, so it must come
 * second. Both age and visits are written through to the store at once, with related writes
 * grouped under Prefs::OneSave. The counts per day are looked up by age, which is why a change of
 * age also changes what "today" means for them.
 */
#include "mind/bird_memory.h"

#include <algorithm>

#include "core/save/save_load.h"
#include "core/time/game_clock.h"
#include "engine/log.h"
#include "engine/platform/prefs.h"
#include "mind/memory_save_load.h"
#include "services/notification_save_load.h"

namespace perch {
namespace {

// A stored year of 0 means that there was no visit. The time is exact to the hour only, as no
// minutes are kept.
std::optional<DateTime> LastVisit() {
  const Date last = MemorySaveLoad::GetLastDay();
  if (last.Year == 0) return std::nullopt;
  return DateTime(last.Year, last.Month, last.Day, last.Hour);
}

// A day without an entry counts as 0.
int CountOn(const std::map<int, int>& counts, int day) {
  return counts.contains(day) ? counts.at(day) : 0;
}

// Writes days in ascending order, since the map is sorted: visits of 1 on day 0 and 2 on day 1
// become "0 : 1, 1 : 2".
std::string Listed(const auto& perDay) {
  std::string text;
  for (const auto& [day, value] : perDay) {
    text += fmt::format("{}{} : {}", text.empty() ? "" : ", ", day, value);
  }
  return text;
}

}  // namespace

// A later change in the store does not reach these fields until this runs again.
void BirdMemory::Remember() {
  DaysOld = MemorySaveLoad::GetAge();
  PlayerMoods = MemorySaveLoad::GetMoods();
  AlertsEachDay = NotificationSaveLoad::GetNotificationsPerDay();
  SongsEachDay = MemorySaveLoad::GetSingingDays();
  SetNames = MemorySaveLoad::GetNamesSet();
  SeenWeather = MemorySaveLoad::GetSeenWeather();
  SeenWaterfall = MemorySaveLoad::GetSeenWaterfall();
  SeenPoetry = MemorySaveLoad::GetSeenPoetry();
  SeenArtGallery = MemorySaveLoad::GetSeenArtGallery();
  SeenGarden = MemorySaveLoad::GetSeenGarden();
  SeenNotifRequest = MemorySaveLoad::GetSeenNotifRequest();
  LifeAgeSeen = MemorySaveLoad::GetSeenLifeAge();
  NumTimesRained = MemorySaveLoad::GetNumTimesRained();
  NumTimesClearSky = MemorySaveLoad::GetNumTimesClearSky();
  NumTimesSnowed = MemorySaveLoad::GetNumTimesSnowed();
  NumTimesCloudy = MemorySaveLoad::GetNumTimesCloudy();
  MostRecentDayOfLifeChat = MemorySaveLoad::GetMostRecentDayOfLifeChat();
}

void BirdMemory::StartNewVisit() {
  // Were the new age saved without the new date, a kill would cost the bird a day of its life.
  const Prefs::OneSave together;
  const DateTime today = GameClock::Now();
  Log::Info("Testing today as {}", today.ToString());
  const std::optional<DateTime> last = LastVisit();
  if (last) Log::Info("Last visit is {}", last->ToString());
  // A journey west can lead back into yesterday, and neither date may then count a second time.
  const bool backInYesterday = last && last->Date() == today.Date().AddDays(1);
  // With the last visit on the 5th, a date of the 4th adds no day and leaves the 5th stored. When
  // the 5th comes round again it equals the last visit, and again adds nothing.
  if (!last || (last->Date() != today.Date() && !backInYesterday)) SetAgeInDays(DaysOld + 1);

  MemorySaveLoad::FreshVisitToday();
  // Must come before SetMostRecentVisit, which replaces the very date that the hours are measured
  // from.
  HoursApart = CalculateHoursApart();
  if (!backInYesterday) {
    MemorySaveLoad::SetMostRecentVisit(today.Hour(), today.Day(), today.Month(), today.Year());
  }
  // Read again because FreshVisitToday has just changed the visits.
  VisitsEachDay = MemorySaveLoad::GetVisitsPerDay();
}

// Changes the memory and the store together, so that the age needs no new Remember.
void BirdMemory::SetAgeInDays(int daysOld) {
  DaysOld = daysOld;
  MemorySaveLoad::SetAge(daysOld);
}

void BirdMemory::ResetAgeAndVisits() {
  const Prefs::OneSave together;
  // The age goes back to 0 first and the old visits are dropped next, so that the one visit
  // counted afterwards belongs to day 0.
  SetAgeInDays(0);
  MemorySaveLoad::ForgetVisits();
  MemorySaveLoad::FreshVisitToday();
  VisitsEachDay = MemorySaveLoad::GetVisitsPerDay();
}

int BirdMemory::AgeStage() const { return SaveLoad::GetCurrentAgeStage(DaysOld); }
int BirdMemory::VisitsToday() const { return CountOn(VisitsEachDay, DaysOld); }
int BirdMemory::AlertsToday() const { return CountOn(AlertsEachDay, DaysOld); }

int BirdMemory::CalculateHoursApart() const {
  const std::optional<DateTime> last = LastVisit();
  // A visit 29 hours ago gives 5, because Hours leaves out the whole days. When the clock has been
  // turned back the difference is negative and becomes 0, which keeps -1 free for "no visit yet".
  return last ? std::max(0, (GameClock::Now() - *last).Hours()) : -1;
}

void MemoryDebug::DebugMemory(const BirdMemory& memory) {
  Log::Info("<color=orange>======== MEMORY ========</color>");
  Log::Info("Age: {}", memory.DaysOld);
  Log::Info("Age Stage {}", memory.AgeStage());
  Log::Info("Moods: {}", Listed(memory.PlayerMoods));
  Log::Info("Life Age Seen {}", memory.LifeAgeSeen);
  Log::Info("Most recent life chat {}", memory.MostRecentDayOfLifeChat);
  Log::Info("Visits Per Day: {}", Listed(memory.VisitsEachDay));
  Log::Info("Alerts Per Day: {}", Listed(memory.AlertsEachDay));
  Log::Info("Hours Apart: {}", memory.HoursApart);
  Log::Info("<color=orange>========================</color>");
}

}  // namespace perch
