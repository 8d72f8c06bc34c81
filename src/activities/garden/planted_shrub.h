#pragma once

#include <string>

#include "engine/async/ref.h"

namespace perch {

class SceneObject;
struct Seed;

// A shrub in its hole. A record that comes from the store has neither its object nor its seed yet.
struct PlantedShrub {
  std::string SeedId;
  Ref<SceneObject> Shrub;
  std::string Hole;
  // The bird's age in days when it was planted.
  int Birthday = 0;
  const perch::Seed* Seed = nullptr;
};

}  // namespace perch
