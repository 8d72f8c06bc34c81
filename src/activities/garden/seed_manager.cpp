/*
 * Keeps one catalogue of seeds in the app and answers queries by setting it against the saved
 * lists. A seed does not carry its own progress: that follows from which lists hold its id, so the
 * unlocking and planting methods only write to the save, and the next query reads the lists again.
 */
#include "activities/garden/seed_manager.h"

#include "activities/garden/garden_save_load.h"
#include "activities/garden/plant_builder.h"
#include "core/util/list_extentions.h"
#include "engine/app.h"
#include "engine/assets/assets.h"

namespace perch {
namespace {

Seed ReadSeed(const Data& row) {
  const auto stage = [&row](const char* name, PlantForm form) -> Template {
    if (!row.Has(name)) return {};
    // The template holds its shape by reference, so the loaded data must outlive it. Nothing is
    // built until the template is called.
    return [&shape = row[name], instrument = row["instrument"].AsString(),
            form](SceneObject& plant) { BuildPlant(plant, shape, instrument, form); };
  };
  return {.Id = row.Key(),
          .ShrubyBabyTemplate = stage("young", PlantForm::Portable),
          .OptionalMidPlantTemplate = stage("mid", PlantForm::Rooted),
          .PlantTemplate = stage("grown", PlantForm::Rooted),
          .MidPlantScale = row["midScale"].AsFloat(1),
          .ShrubBabyOffset = row["young"]["offset"].AsVec3(),
          .MidPlantOffset = row["mid"]["offset"].AsVec3(),
          .PlantOffset = row["grown"]["offset"].AsVec3(),
          .WaterfallShrubScale = row["waterfallScale"].AsVec3(Vec3(1)),
          .FirstPlantingOption = row["first"].AsBool()};
}

struct Catalogue {
  Catalogue() {
    for (const Data& row : Assets::GetData(SeedManager::SEED_PATH)) All.push_back(ReadSeed(row));
  }
  // Every Seeds list points into this vector, so it must not grow or be reordered once the
  // constructor has filled it.
  std::vector<Seed> All;
};

// The known seeds that have reached one step, but not the next.
Seeds Waiting(const std::vector<std::string>& reached, const std::vector<std::string>& next) {
  Seeds waiting;
  for (const std::string& id : reached) {
    const Seed* seed = SeedManager::GetSeed(id);
    // Saved ids that the catalogue does not know are dropped, and the rest keep their saved order.
    if (seed && !ListExtentions::Contains(next, id)) waiting.push_back(seed);
  }
  return waiting;
}

}  // namespace

Seeds SeedManager::GetAllSeeds() {
  Seeds seeds;
  for (const Seed& seed : App::Current().Get<Catalogue>().All) seeds.push_back(&seed);
  return seeds;
}

const Seed* SeedManager::GetSeed(std::string_view id, const Seeds& seeds) {
  const auto found = std::ranges::find(seeds, id, &Seed::Id);
  return found == seeds.end() ? nullptr : *found;
}

Seeds SeedManager::GetLockedSeeds(Seeds seeds) {
  ListExtentions::Shuffle(seeds);
  const std::vector<std::string> unlocked = GardenSaveLoad::GetUnlockedSeeds();
  // Counts only the unlocked seeds found in the given list, so a caller that passes a shortened
  // list can bring the count down to the first-seed rule below.
  const size_t numUnlocked = std::erase_if(
      seeds, [&](const Seed* seed) { return ListExtentions::Contains(unlocked, seed->Id); });
  // With no first option among them this is one whole turn, which changes nothing.
  if (numUnlocked <= 1) {
    // Brings the earliest first option to the front and keeps the cycle: A, B, C, D with only C
    // marked becomes C, D, A, B.
    std::ranges::rotate(seeds, std::ranges::find(seeds, true, &Seed::FirstPlantingOption));
  }
  return seeds;
}

Seeds SeedManager::GetUnplantedShrubs() {
  return Waiting(GardenSaveLoad::GetUnlockedShrubs(), GardenSaveLoad::GetPlantedShrubs());
}

// A seed is listed here until its id joins the unlocked shrubs. From then on GetUnplantedShrubs
// lists it, until it is planted.
Seeds SeedManager::GetUnplantedSeeds() {
  return Waiting(GardenSaveLoad::GetUnlockedSeeds(), GardenSaveLoad::GetUnlockedShrubs());
}

void SeedManager::UnlockSeed(const Seed& seed) { GardenSaveLoad::SeedUnlocked(seed.Id); }

void SeedManager::UnlockShrub(const Seed& seed) { GardenSaveLoad::ShrubUnlocked(seed.Id); }

void SeedManager::PlantShrub(const PlantedShrub& shrub) { GardenSaveLoad::ShrubPlanted(shrub); }

}  // namespace perch
