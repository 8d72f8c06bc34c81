#pragma once

#include <string>
#include <vector>

#include "activities/garden/planted_shrub.h"

namespace perch {

// The saved garden of this life. Each list holds seed ids once each, in the order of their coming.
// Whatever writes also saves.
class GardenSaveLoad {
public:
  static std::vector<std::string> GetUnlockedSeeds();
  static std::vector<std::string> GetUnlockedShrubs();
  static std::vector<std::string> GetPlantedShrubs();
  static std::vector<PlantedShrub> GetPlantedShrubInfos();

  static void SeedUnlocked(const std::string& id);
  static void ShrubUnlocked(const std::string& id);
  // A shrub that is planted already keeps its hole and its birthday.
  static void ShrubPlanted(const PlantedShrub& shrub);
  // Writes the shrub's hole in any case.
  static void SaveSeedInfo(const PlantedShrub& shrub);
  // Empties the three lists.
  static void ClearSavedSeeds();
  static void SetPlantAge(const std::string& id, int birthday);
  // Whether no seed has been unlocked yet.
  static bool FirstTime();

  // Numbered sites, for a garden that has no named holes. The first call deals out `max` of them.
  static std::vector<int> GetUnusedShrubLocations(int max);
  // Does nothing before the sites have been dealt.
  static void ShrubPlanted(int site, const std::string& id);
  static bool HasPlantedShrubPosition(const std::string& id);
  static int GetPlantedShrubPosition(const std::string& id);
};

}  // namespace perch
