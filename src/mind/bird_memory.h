#pragma once

#include <map>

namespace perch {

// What the bird remembers, read from the store in one go. A fact stored through MemorySaveLoad
// shows here after the next Remember. Every "day" is an age in days, and the age counts the dates
// on which the player came, not the days that have passed.
class BirdMemory {
public:
  int DaysOld = 0;
  // True for a good mood.
  std::map<int, bool> PlayerMoods;
  std::map<int, int> VisitsEachDay;
  std::map<int, int> AlertsEachDay;
  std::map<int, int> SongsEachDay;
  // The hours since the previous visit, without the whole days; -1 when there was none.
  int HoursApart = 0;
  bool SetNames = false;
  bool SeenWeather = false;
  bool SeenWaterfall = false;
  bool SeenPoetry = false;
  bool SeenArtGallery = false;
  bool SeenGarden = false;
  bool SeenNotifRequest = false;
  // The last age stage whose growing-up talk was had.
  int LifeAgeSeen = 0;
  int NumTimesRained = 0;
  int NumTimesClearSky = 0;
  int NumTimesSnowed = 0;
  int NumTimesCloudy = 0;
  // -2 when there was none.
  int MostRecentDayOfLifeChat = 0;

  // Reloads all but VisitsEachDay and HoursApart.
  void Remember();
  // Counts a visit, and a day of life when the date is new. Only BirdCore calls it.
  void StartNewVisit();
  void SetAgeInDays(int daysOld);
  // Makes today day 0, with one visit.
  void ResetAgeAndVisits();

  // From 1 to 4.
  int AgeStage() const;
  int VisitsToday() const;
  int AlertsToday() const;
  bool AskedMoodToday() const { return PlayerMoods.contains(DaysOld); }
  bool SangToday() const { return SongsEachDay.contains(DaysOld); }
  int CalculateHoursApart() const;
};

struct MemoryDebug {
  // Writes the memory to the log.
  static void DebugMemory(const BirdMemory& memory);
};

}  // namespace perch
