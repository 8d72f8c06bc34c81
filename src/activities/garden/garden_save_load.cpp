#include "activities/garden/garden_save_load.h"

#include "core/save/save_keys.h"
#include "core/save/store.h"
#include "core/util/list_extentions.h"

namespace perch {
namespace {

void AppendOnce(const char* key, const std::string& id) {
  if (!ListExtentions::Contains(PrefsCodec::GetStringArray(key), id)) store::Append(key, id);
}

}  // namespace

std::vector<std::string> GardenSaveLoad::GetUnlockedSeeds() {
  return PrefsCodec::GetStringArray(SaveKeys::UNLOCKED_SEEDS);
}

std::vector<std::string> GardenSaveLoad::GetUnlockedShrubs() {
  return PrefsCodec::GetStringArray(SaveKeys::UNLOCKED_SHRUBS);
}

std::vector<std::string> GardenSaveLoad::GetPlantedShrubs() {
  return PrefsCodec::GetStringArray(SaveKeys::PLANTED_SHRUBS);
}

std::vector<PlantedShrub> GardenSaveLoad::GetPlantedShrubInfos() {
  std::vector<PlantedShrub> shrubs;
  for (const std::string& id : GetPlantedShrubs()) {
    shrubs.push_back({.SeedId = id,
                      .Hole = Prefs::GetString(SaveKeys::GetPlantedSeedHoleKey(id)),
                      .Birthday = Prefs::GetInt(SaveKeys::GetPlantBirthdayKey(id))});
  }
  return shrubs;
}

void GardenSaveLoad::SeedUnlocked(const std::string& id) {
  AppendOnce(SaveKeys::UNLOCKED_SEEDS, id);
}

void GardenSaveLoad::ShrubUnlocked(const std::string& id) {
  AppendOnce(SaveKeys::UNLOCKED_SHRUBS, id);
}

void GardenSaveLoad::ShrubPlanted(const PlantedShrub& shrub) {
  if (ListExtentions::Contains(GetPlantedShrubs(), shrub.SeedId)) return;
  const Prefs::OneSave together;
  store::SaveInt(SaveKeys::GetPlantBirthdayKey(shrub.SeedId), shrub.Birthday);
  SaveSeedInfo(shrub);
  store::Append(SaveKeys::PLANTED_SHRUBS, shrub.SeedId);
}

void GardenSaveLoad::SaveSeedInfo(const PlantedShrub& shrub) {
  store::SaveString(SaveKeys::GetPlantedSeedHoleKey(shrub.SeedId), shrub.Hole);
}

void GardenSaveLoad::ClearSavedSeeds() {
  for (const char* key :
       {SaveKeys::PLANTED_SHRUBS, SaveKeys::UNLOCKED_SEEDS, SaveKeys::UNLOCKED_SHRUBS}) {
    Prefs::DeleteKey(key);
  }
  Prefs::Save();
}

}  // namespace perch
