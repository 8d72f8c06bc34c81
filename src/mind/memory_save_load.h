#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"
#include "mind/bird_action.h"

namespace perch {

struct Date {
  int Hour = 0;
  int Day = 0;
  int Month = 0;
  int Year = 0;
};

struct SadData {
  int Day = 0;
  bool Sad = false;
  bool CheeredUp = false;

  bool operator==(const SadData&) const = default;
};

// The stored facts behind BirdMemory, and the rules of the bird's life span. Setters save at once.
// A missing fact reads as false, zero or empty unless it says otherwise.
class MemorySaveLoad {
public:
  static int GetAge();
  static void SetAge(int days);

  // The life span, by the stored age.
  static int GetDeathDay();
  static bool SecondPenultimateLastDay();
  static bool PenultimateLastDay();
  static bool LastDay();
  static bool BirdIsDead();
  static bool FirstDayOfEmptiness();
  static bool ReadyForTheEgg();

  // Visits. The last one is on the game clock, and all zero when there was none.
  static Date GetLastDay();
  static void SetMostRecentVisit(int hour, int day, int month, int year);
  static std::map<int, int> GetVisitsPerDay();
  static void FreshVisitToday();
  // It does not save.
  static void ForgetVisits();
  // Both read as the present time when missing.
  static DateTime GetFirstVisit();
  static DateTime GetLastGreetingDate();
  static void SetLastGreetingDate(const DateTime& date);

  // Moods and songs, by day of life.
  static std::map<int, bool> GetMoods();
  static void SetMood(bool goodMood);
  static std::map<int, int> GetSingingDays();
  static void StartedSinging();
  static std::vector<SadData> GetSadDays();
  static void SetSadDay(int age, bool sad, bool cheeredUp);

  // Planned actions.
  static std::vector<ActionType> GetUnlockedActions();
  static void UnlockAction(ActionType type);
  static std::vector<ActionType> GetActionHistory();
  static void CompleteAction(ActionType type);
  static int GetActionQueuePos();
  static void SetActionQueuePos(int position);
  static std::string GetLastConvoNode();
  static void SetLastConvoNode(std::string_view node);
  static std::string GetLastArtNode();
  static void SetLastArtNode(std::string_view node);

  // What the player has been shown.
  static bool GetNamesSet();
  static void SetNames(bool set);
  static bool GetSeenWeather();
  static void SetSeenWeather(bool seen);
  static bool GetSeenWaterfall();
  static void SetSeenWaterfall(bool seen);
  static bool GetSeenNotifRequest();
  static void SetSeenNotifRequest(bool seen);
  static bool GetSeenPoetry();
  static void SetSeenPoetry(bool seen);
  static bool GetSeenArtGallery();
  static void SetSeenArtGallery(bool seen);
  static bool GetSeenGarden();
  static void SetSeenGarden(bool seen);
  // The pan over all the drawings after the bird's death.
  static bool GetSeenGalleryName();
  static void SetSeenGalleryName(bool seen);
  static bool GetSeenFullGarden();
  static void SetSeenGardenFull(bool seen);
  static int GetNumPoemsSeen();
  static void SetNumPoemsSeen(int count);
  static int GetNumArtSeen();
  static void SetNumArtSeen(int count);

  // The talks about growing up and growing old.
  static int GetSeenLifeAge();
  static void SetSeenLifeAge(int ageStage);
  // -2 when there was none.
  static int GetMostRecentDayOfLifeChat();
  static void SetMostRecentDayOfLifeChat(int day);
  static bool HadEndOfYouthChat();
  static void SetHadEndOfYouthChat();
  static bool HadEndOfAdultChat();
  static void SetHadEndOfAdultChat();
  static bool HadEndOfMiddleAgeChat();
  static void SetHadEndOfMiddleAgeChat();
  static bool HadLastDayChat();
  static void SetHadLastDayChat();
  static bool GetSeenSecondPenultimateConvo();
  static void SetSeenSecondPenultimateConvo(bool seen);
  static bool GetSeenPenultimateConvo();
  static void SetSeenPenultimateConvo(bool seen);
  static bool SeenFinalPoem();
  static void SetSeenFinalPoem(bool seen);

  // The talks about the sky. The moon's day is -1 when there was none.
  static int GetLastTalkedAboutMoonDay();
  static void SetTalkedAboutMoonDay(int day);
  static int GetNumTimesRained();
  static void IncrementNumTimesRained();
  static int GetNumTimesClearSky();
  static void IncrementNumTimesClearSky();
  static int GetNumTimesSnowed();
  static void IncrementNumTimesSnowed();
  static int GetNumTimesCloudy();
  static void IncrementNumTimesCloudy();
};

}  // namespace perch
