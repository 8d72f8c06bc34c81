/*
 * Turns records of planted shrubs into plants that stand in the garden, whether they are
 * showpieces, saved shrubs or one just planted by hand. All of them go through Plant, which looks
 * up the seed and the hole and picks a stage by age. It then builds the plant, or takes over the
 * one that the record already carries.
 */
#include "activities/garden/flower_arranger.h"

#include "activities/garden/garden_save_load.h"
#include "activities/garden/gardener.h"
#include "activities/garden/plant_builder.h"
#include "activities/garden/seed_manager.h"
#include "activities/garden/soil_clump.h"
#include "body/leaves_tapper.h"
#include "body/tap_sway.h"
#include "engine/physics/collider.h"

namespace perch {
namespace {

struct Stage {
  const Template& Build;
  Vec3 Offset;
};

// A shrub born on day 5 is young on day 6, in between on day 7 and grown on day 8. A seed without
// a middle template keeps its young one, yet takes the middle offset.
Stage StageAt(const Seed& seed, int age) {
  if (age < FlowerArranger::MID_AGE) return {seed.ShrubyBabyTemplate, seed.ShrubBabyOffset};
  if (age > FlowerArranger::MID_AGE) return {seed.PlantTemplate, seed.PlantOffset};
  return {seed.OptionalMidPlantTemplate ? seed.OptionalMidPlantTemplate : seed.ShrubyBabyTemplate,
          seed.MidPlantOffset};
}

}  // namespace

void FlowerArranger::Start() {
  // The birthday cancels out and leaves age 3, one past MID_AGE, unless debugAge overrides it.
  for (const PlantedShrub& shrub : _settings.showpieces) Plant(shrub, shrub.Birthday + MID_AGE + 1);
}

std::vector<SeedHoleData> FlowerArranger::ArrangePreviouslyPlanted(int birdAge) {
  std::vector<SeedHoleData> grown;
  for (const PlantedShrub& shrub : GardenSaveLoad::GetPlantedShrubInfos()) {
    if (auto planted = Plant(shrub, birdAge)) grown.push_back(std::move(*planted));
  }
  return grown;
}

std::optional<SeedHoleData> FlowerArranger::Plant(PlantedShrub shrub, int birdAge) {
  shrub.Seed = SeedManager::GetSeed(shrub.SeedId);
  if (!shrub.Seed) Log::Warning("There is no seed with id {}.", shrub.SeedId);
  SeedHole* hole = _gardener.GetSeedHole(shrub.Hole);
  if (!shrub.Seed || !hole) return {};

  const int age = _settings.debugAge.value_or(birdAge - shrub.Birthday);
  const Stage stage = StageAt(*shrub.Seed, age);
  // A record that already carries its shrub comes from the gardener, who has marked the hole; only
  // a plant built here is scaled and takes its hole.
  const bool grownHere = !shrub.Shrub;
  if (grownHere) {
    shrub.Shrub = Object().Instantiate(shrub.SeedId, stage.Build);
    const float size = _settings.hillScaleOffsets.at(hole->Hill) * hole->ScaleOffset;
    // The middle stage takes the seed's scale as it is. The others multiply the template's own:
    // hill 1 with a ScaleOffset of 0.5 gives 0.54 times that.
    shrub.Shrub->SetLocalScale(age == MID_AGE ? Vec3(shrub.Seed->MidPlantScale)
                                              : shrub.Shrub->LocalScale() * size);
    hole->Occupied = true;
    hole->SetState(false);
  }

  SceneObject& plant = *shrub.Shrub;
  plant.SetPosition(hole->GetPlantedPos() + stage.Offset);
  // This hole is the first that one sees, and the monstera makes the most of it.
  if (age > MID_AGE && shrub.SeedId == "GardenMonstera" && shrub.Hole == "sh3") {
    plant.SetPosition({-0.66f, -1.81f, -7.44f}).SetLocalScale(59.75579f);
  }
  _gardener.OrientPlant(plant, grownHere);
  DressPlant(plant, _settings.material, _settings.sortingOrder);

  if (auto* soil = plant.GetInChildren<SoilClump>()) soil->Object().Destroy();
  // A young shrub keeps its handle only where a leaf hangs on it.
  if (age <= MID_AGE && !plant.Get<TapSway>()) {
    if (auto* handle = plant.Get<Collider>()) handle->SetEnabled(false);
  }
  for (TapSway* leaf : plant.GetAllInChildren<TapSway>()) {
    _leavesTapper.AddLeaf(*leaf);
    leaf->SetStartRotation();
  }
  // The copy now has its seed and scene object filled in, which a saved record lacks.
  return SeedHoleData{hole->HoleId, shrub};
}

}  // namespace perch
