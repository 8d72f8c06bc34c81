/*
 * Turns the rows of the garden table into objects under one "Land" parent, and returns the handles
 * that the rest of the garden needs. Drawings are only scenery and leave nothing behind in the
 * result. Hills, holes and wild plants are collected in the order of their rows, and BuildGarden
 * passes them on to the components that plant and grow.
 */
#include "scenes/garden/grounds.h"

#include "activities/garden/plant_builder.h"
#include "activities/garden/plant_placer.h"
#include "body/leaves_tapper.h"
#include "body/tap_sway.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/spline.h"
#include "scenes/shared/scenery_kit.h"

namespace perch::garden {
namespace {

void AddDrawing(SceneObject& land, SceneryKit& kit, const Data& row) {
  const std::string sprite = row["sprite"].AsString();
  SceneObject& object = land.AddChild(sprite, row["at"].AsVec3());
  object.SetLocalEuler({0, 0, -row["turn"].AsFloat()}).SetLocalScale(row["scale"].AsFloat(1));
  // A row with "paint" gets a painted material from the kit and sways like a frond. One without it
  // is drawn flat and stays still.
  const bool mask = row.Has("paint");
  auto& renderer = object.Add<SpriteRenderer>(
      sprite, mask ? kit.Painted(row["paint"].AsString()) : kit.Flat(), order::LAND);
  renderer.FlipX = row["flip"].AsBool();
  if (mask) kit.MakeSway(renderer, SceneryKit::Sway::Frond);
}

// The curve's points are flat, and the row's single z is given to each of them, so a hill lies at
// one depth along its whole length.
PlantPlacer& AddHill(SceneObject& land, const Data& row) {
  std::vector<Vec3> points;
  for (const Data& point : row["curve"]) points.emplace_back(point.AsVec2(), row["z"].AsFloat());
  SceneObject& hill = land.AddChild("Hill");
  return hill.Add<PlantPlacer>(hill.Add<Spline>(std::move(points)));
}

SeedHole AddHole(SceneObject& land, const Data& row) {
  // The hole lies just behind whatever is planted in it.
  constexpr Vec3 BEHIND{0, 0, 0.02f};
  SceneObject& object = land.AddChild(row.Key(), row["at"].AsVec3() + BEHIND);
  auto& graphic = object.Add<SpriteRenderer>("plants/hole", nullptr, order::LAND);
  graphic.SetAlpha(0);
  // The flash is a child moved back by half the offset, which puts it between hole and plant. For
  // a row at z 2, the hole lies at 2.02, the flash at 2.01 and the plant at 2, nearest to the
  // camera.
  object.AddChild("Flash", -BEHIND / 2.0f)
      .Add<SpriteRenderer>("plants/hole-flash", nullptr, order::LAND)
      .SetAlpha(0);
  return {.HoleId = row.Key(),
          .Hill = row["hill"].AsInt(),
          .Graphic = graphic,
          .PlantedOffset = -BEHIND,
          .ScaleOffset = row["scale"].AsFloat(1)};
}

// Builds all three stages up front at the same place, and leaves the choice of which one shows to
// PlantNeighbourGrower::SetPlant. The table's "kind" picks the drawing and the instrument, while
// place, scale and neighbours belong to the single plant.
PlantData AddWildPlant(SceneObject& land, SceneryKit& kit, const MaterialPtr& material,
                       const Data& row) {
  const Data& kind = Assets::GetData("wild_plants")[row["kind"].AsString()];
  SceneObject& place = land.AddChild(kind.Key(), row["at"].AsVec3());
  place.SetLocalEuler({0, 180, 0}).SetLocalScale(row["scale"].AsFloat(1));
  const auto addStage = [&](const char* stage) {
    SceneObject& plant = place.AddChild(stage);
    BuildPlant(plant, kind[stage], kind["instrument"].AsString(), PlantForm::Rooted);
    DressPlant(plant, material, order::LAND);
    // Each stage registers its own leaves, so that they answer to taps whichever stage is showing.
    for (TapSway* leaf : plant.GetAllInChildren<TapSway>()) kit.Tapper().AddLeaf(*leaf);
    return Ref<SceneObject>(plant);
  };
  return {addStage("baby"), addStage("teen"), addStage("big"), row["neighbours"].AsStrings()};
}

}  // namespace

Grounds AddGrounds(SceneObject& scene, SceneryKit& kit, const MaterialPtr& plantMaterial) {
  const Data& table = Assets::GetData("garden");
  SceneObject& land = scene.AddChild("Land");
  Grounds grounds;
  for (const Data& row : table["drawings"]) AddDrawing(land, kit, row);
  for (const Data& row : table["hills"]) grounds.Hills.push_back(&AddHill(land, row));
  for (const Data& row : table["holes"]) grounds.Holes.push_back(AddHole(land, row));
  for (const Data& row : table["wild"]) {
    grounds.WildPlants.push_back(AddWildPlant(land, kit, plantMaterial, row));
  }
  return grounds;
}

}  // namespace perch::garden
