/*
 * Keeps the garden's progress in the preferences: three lists of ids, and beside them a hole, a
 * birthday or a site under a key made from the id. GetPlantedShrubInfos goes by the planted list
 * and then looks up the details, so a hole or birthday without its id in that list goes unnoticed.
 * The numbered sites are a record of their own, apart from the lists.
 */
#include "activities/garden/garden_save_load.h"

#include <numeric>

#include "core/save/save_keys.h"
#include "core/save/store.h"
#include "core/util/list_extentions.h"
#include "engine/log.h"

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
    // Seed and Shrub stay unset here; FlowerArranger::Plant fills them in.
    shrubs.push_back({.SeedId = id,
                      .Hole = Prefs::GetString(SaveKeys::GetPlantedSeedHoleKey(id)),
                      .Birthday = store::GetCount(SaveKeys::GetPlantBirthdayKey(id))});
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
  // The guard stands before the first write and lives until the function returns, so it spans all
  // three.
  const Prefs::OneSave together;
  SetPlantAge(shrub.SeedId, shrub.Birthday);
  SaveSeedInfo(shrub);
  store::Append(SaveKeys::PLANTED_SHRUBS, shrub.SeedId);
}

void GardenSaveLoad::SaveSeedInfo(const PlantedShrub& shrub) {
  store::SaveString(SaveKeys::GetPlantedSeedHoleKey(shrub.SeedId), shrub.Hole);
}

// Holes, birthdays and sites stay behind under their own keys. Planting a shrub again overwrites
// its old hole and birthday.
void GardenSaveLoad::ClearSavedSeeds() {
  for (const char* key :
       {SaveKeys::PLANTED_SHRUBS, SaveKeys::UNLOCKED_SEEDS, SaveKeys::UNLOCKED_SHRUBS}) {
    Prefs::DeleteKey(key);
  }
  Prefs::Save();
}

void GardenSaveLoad::SetPlantAge(const std::string& id, int birthday) {
  store::SaveInt(SaveKeys::GetPlantBirthdayKey(id), birthday);
}

bool GardenSaveLoad::FirstTime() {
  const size_t unlocked = GetUnlockedSeeds().size();
  Log::Info("BUMN UNLCOKED {}", unlocked);
  return unlocked == 0;
}

std::vector<int> GardenSaveLoad::GetUnusedShrubLocations(int max) {
  // Only the first deal uses max: 4 gives 0 to 3 in random order. Later calls return what is left
  // of that deal.
  if (!Prefs::HasKey(SaveKeys::SHRUB_SITES)) {
    std::vector<int> sites(max);
    std::iota(sites.begin(), sites.end(), 0);
    ListExtentions::Shuffle(sites);
    store::SaveInts(SaveKeys::SHRUB_SITES, sites);
  }
  return PrefsCodec::GetIntArray(SaveKeys::SHRUB_SITES);
}

void GardenSaveLoad::ShrubPlanted(int site, const std::string& id) {
  if (!Prefs::HasKey(SaveKeys::SHRUB_SITES)) return;
  std::vector<int> sites = PrefsCodec::GetIntArray(SaveKeys::SHRUB_SITES);
  // The rest keep their order, so 2, 0, 3, 1 without 3 becomes 2, 0, 1.
  std::erase(sites, site);
  const Prefs::OneSave together;
  store::SaveInt(SaveKeys::GetPlantedShrubKey(id), site);
  store::SaveInts(SaveKeys::SHRUB_SITES, sites);
}

bool GardenSaveLoad::HasPlantedShrubPosition(const std::string& id) {
  return Prefs::HasKey(SaveKeys::GetPlantedShrubKey(id));
}

// Ask HasPlantedShrubPosition first, as 0 is a real site and cannot stand for none.
int GardenSaveLoad::GetPlantedShrubPosition(const std::string& id) {
  return Prefs::GetInt(SaveKeys::GetPlantedShrubKey(id));
}

}  // namespace perch
