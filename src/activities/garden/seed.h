#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace perch {

// One kind of plant, from assets/data/seeds.json. Its templates build it at its three stages, as
// plant_builder.h describes.
struct Seed {
  std::string Id;
  Template ShrubyBabyTemplate;
  // Where this is empty, the young shrub serves for the middle stage too.
  Template OptionalMidPlantTemplate;
  Template PlantTemplate;
  float MidPlantScale = 1;
  // From the hole to the plant's foot, at each stage.
  Vec3 ShrubBabyOffset{0};
  Vec3 MidPlantOffset{0};
  Vec3 PlantOffset{0};
  // Scales the young shrub that floats up from the pond.
  Vec3 WaterfallShrubScale{1};
  // Whether it may be one of the first two seeds of a life.
  bool FirstPlantingOption = false;
};

}  // namespace perch
