#pragma once

#include <vector>

#include "activities/garden/plant_neighbour_grower.h"
#include "activities/garden/seed_hole.h"

// What stands in the garden, as assets/data/garden.json places it. The camera looks along +z.
namespace perch {

class PlantPlacer;
class SceneryKit;

namespace garden {

// As in the main scene, the view is a picture of 720 by 1280 pixels.
inline constexpr float FIELD_OF_VIEW = 40.646f;
inline constexpr Vec3 CAMERA{0, 0.9f, -20};

namespace order {
inline constexpr int SKY = -100;
// The hills and all that grows on them share one order, and are painted from far to near.
inline constexpr int LAND = 0;
inline constexpr int BIRD = 100;
inline constexpr int CARRIED = 200;
inline constexpr int EFFECTS = 300;
}  // namespace order

struct Grounds {
  std::vector<PlantPlacer*> Hills;
  std::vector<SeedHole> Holes;
  std::vector<PlantData> WildPlants;
};

// The sky goes along with the camera.
void AddSky(SceneObject& camera);
Grounds AddGrounds(SceneObject& scene, SceneryKit& kit, const MaterialPtr& plantMaterial);
// Bees and butterflies by day and fireflies by night: the more plants, the more of them.
void AddVisitors(SceneObject& scene, size_t plants);

// A material for things that show only by day, or only by night.
MaterialPtr ShownOnlyBy(SceneObject& owner, bool day);

void BuildSparkles(SceneObject& object);
void BuildPuff(SceneObject& object);
void BuildLineBurst(SceneObject& object);

}  // namespace garden
}  // namespace perch
