#pragma once

#include <string_view>
#include <vector>

#include "activities/garden/planted_shrub.h"
#include "activities/garden/seed.h"

namespace perch {

using Seeds = std::vector<const Seed*>;

// The catalogue of seeds, and how far each has come in this life: locked, raised from the pond and
// waiting, or planted. The seeds themselves last as long as the game.
class SeedManager {
public:
  static constexpr const char* SEED_PATH = "seeds";

  static Seeds GetAllSeeds();
  // Null when there is none.
  static const Seed* GetSeed(std::string_view id, const Seeds& seeds = GetAllSeeds());
  // In a fresh random order, of which the first is the one to unlock next. The first two seeds of
  // a life are taken from the first planting options.
  static Seeds GetLockedSeeds(Seeds seeds = GetAllSeeds());
  // Those that wait in the garden, in the order of their unlocking.
  static Seeds GetUnplantedShrubs();
  // Those that are unlocked, but have not become shrubs.
  static Seeds GetUnplantedSeeds();

  static void UnlockSeed(const Seed& seed);
  static void UnlockShrub(const Seed& seed);
  static void PlantShrub(const PlantedShrub& shrub);
};

}  // namespace perch
