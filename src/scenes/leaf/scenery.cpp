/*
 * Fills the main scene with painted props, drifting petals and night lights. BuildScenery reads
 * the "scenery" table and passes its rows to AddProp, which turns each into a sprite on the
 * waterfall, branch or weather screen. It then adds one drift for each of four ages, and glints
 * and fireflies that share a material. Whatever belongs to certain ages is handed to leaf.Kit with
 * the list of them, so the Kit and the groups in Leaf must be ready before BuildScenery runs.
 */
#include <charconv>

#include "audio/leaf_sounds.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "pond/day_to_night_colour_fade.h"
#include "scenes/leaf/leaf.h"

namespace perch {
namespace {

using Sway = SceneryKit::Sway;

// Reads a sorting order such as "branches+5".
int ReadOrder(std::string_view text) {
  using namespace stage::order;
  static const std::map<std::string_view, int> BANDS = {
      {"hills", HILLS}, {"cliffs", CLIFFS},     {"banks", BANKS},       {"overhang", OVERHANG},
      {"tree", TREE},   {"branches", BRANCHES}, {"front", FRONT_LEAVES}};
  const size_t plus = text.find('+');
  int step = 0;
  // Without a '+' the step stays 0 and the whole text names the band. In "branches+5" the plus is
  // at 8, so the result is BRANCHES + 5, or -95. An unknown band makes at() throw.
  if (plus != text.npos) std::from_chars(text.data() + plus + 1, text.data() + text.size(), step);
  return BANDS.at(text.substr(0, plus)) + step;
}

// Adds one row of assets/data/scenery.json, which docs/art.md explains.
void AddProp(Leaf& leaf, SceneObject& parent, float screenX, const Data& row) {
  static const std::map<std::string, Sway> SWAYS = {
      {"leaf", Sway::Leaf}, {"frond", Sway::Frond}, {"reed", Sway::Reed}};

  const std::string sprite = row["sprite"].AsString();
  const Vec3 at = row["at"].AsVec3({stage::PICTURE_WIDTH / 2, stage::PICTURE_HEIGHT / 2, 0});
  SceneObject& object = AddAtPixel(parent, sprite, screenX, Vec2(at), at.z);
  object.SetLocalEuler(stage::FACING - Vec3(0, 0, row["turn"].AsFloat()));
  // Multiplies, so that a scale the object already has from AddAtPixel is kept.
  object.SetLocalScale(object.LocalScale() * row["scale"].AsFloat(1));

  const MaterialPtr& material =
      row.Has("paint") ? leaf.Kit.Painted(row["paint"].AsString()) : leaf.Kit.Flat();
  auto& renderer = object.Add<SpriteRenderer>(sprite, material, ReadOrder(row["order"].AsString()));
  renderer.FlipX = row["flip"].AsBool();
  if (row.Has("sway")) leaf.Kit.MakeSway(renderer, SWAYS.at(row["sway"].AsString()));

  // A row without "stages" is never handed to ShowOnlyIn, so no age hides it. The numbers are cast
  // unchecked and must match the values of AgeGroup.
  if (!row.Has("stages")) return;
  std::vector<AgeGroup> ages;
  for (const int age : row["stages"].AsInts()) ages.push_back(static_cast<AgeGroup>(age));
  leaf.Kit.ShowOnlyIn(object, std::move(ages));
}

// Petals, leaves or flakes that drift down through the opening, from under the canopy.
void AddDrift(Leaf& leaf, AgeGroup age, std::string sprite, ParticleSystem::Between size,
              float rate, std::vector<Color> colours) {
  SceneObject& object = AddAtPixel(leaf.MiddleGroup, "Drift", stage::BRANCH_X, {380, 350});
  // Rate times lifetime gives how many are in the air: 0.7 over 9 to 12 seconds is about 7 petals,
  // and 4 is about 42 flakes. The order, -260, keeps them behind the branches at -100.
  object.Add<ParticleSystem>({
      .sprites = {std::move(sprite)},
      .material = leaf.Kit.Flat(),
      .sortingOrder = stage::order::TREE + 40,
      .prewarm = true,
      .rate = rate,
      .box = {2.6f, 0.2f, 0},
      .lifetime = {9, 12},
      .direction = {-0.15f, -1, 0},
      .spread = 10,
      .speed = {0.22f, 0.32f},
      .sway = {0.12f, 0.02f, 0},
      .swayRate = {0.18f, 0.34f},
      .size = size,
      .rotation = {0, 360},
      .spin = {-60, 60},
      .colours = std::move(colours),
      .alphaOverLife = {0, 1, 1, 1, 1, 1, 1, 1, 1, 0},
  });
  leaf.Kit.ShowOnlyIn(object, {age});
}

void AddNightLights(Leaf& leaf) {
  // The glints and the fireflies share this material, so the one fade below governs them all. By
  // day its tint has alpha 0: the particles keep running unseen, and nothing has to start them at
  // dusk.
  const MaterialPtr glow = Material::Create("Sprite");
  leaf.Root.AddChild("Night Lights")
      .Add<DayToNightColourFade>(glow, std::vector<DayToNightColourFade::FadeSettings>{
                                           {"_TintColour", Rgb(0xfbf0a8, 0), Rgb(0xfbf0a8)}});
  AddAtPixel(leaf.MiddleGroup, "Stars", stage::BRANCH_X, {360, 640})
      .Add<ParticleSystem>({
          .sprites = {"fruit/glint"},
          .material = glow,
          .sortingOrder = stage::order::TREE + 1,
          .prewarm = true,
          .rate = 2.6f,
          .radius = 0.68f,
          .lifetime = {6, 10},
          .size = {0.025f, 0.07f},
          .twinkle = 0.5f,
      });

  struct Swarm {
    SceneObject& group;
    float screenX;
    float y, height;
  };
  for (const Swarm& swarm : {Swarm{leaf.LeftGroup, stage::WATERFALL_X, 860, 2.4f},
                             Swarm{leaf.MiddleGroup, stage::BRANCH_X, 850, 2.6f},
                             Swarm{leaf.RightGroup, stage::WEATHER_X, 1200, 0.8f}}) {
    SceneObject& object = AddAtPixel(swarm.group, "Fireflies", swarm.screenX, {360, swarm.y});
    // A taller swarm gets a higher rate, so that it does not look thinner: a height of 2.4 gives
    // 2.2, and 0.8 gives 1.4.
    object.Add<ParticleSystem>({
        .sprites = {"fruit/mote"},
        .material = glow,
        .sortingOrder = stage::order::BRANCHES - 1,
        .prewarm = true,
        .rate = 1 + swarm.height / 2,
        .box = {3, swarm.height, 0},
        .lifetime = {5, 8},
        .spread = 180,
        .speed = {0.02f, 0.07f},
        .sway = {0.08f, 0.05f, 0},
        .swayRate = {0.15f, 0.35f},
        .size = {0.07f, 0.12f},
        .twinkle = 0.7f,
    });
    leaf.Kit.ShowOnlyIn(object, {AgeGroup::Youth, AgeGroup::YoungAdult, AgeGroup::MiddleAged});
  }
}

}  // namespace

void BuildScenery(Leaf& leaf) {
  const Data& table = Assets::GetData("scenery");
  for (const Data& row : table["waterfall"]) AddProp(leaf, leaf.LeftGroup, stage::WATERFALL_X, row);
  for (const Data& row : table["weather"]) AddProp(leaf, leaf.RightGroup, stage::WEATHER_X, row);
  // The tree hides the place where the two far views meet, so it stays for a pan straight past it.
  SceneObject& tree = leaf.Root.AddChild("Tree");
  for (const Data& row : table["branch"]) {
    // Only still pieces go under the tree. Those that sway join the middle group, with the drifts.
    AddProp(leaf, row.Has("sway") ? leaf.MiddleGroup : tree, stage::BRANCH_X, row);
  }

  AddDrift(leaf, AgeGroup::Youth, "fruit/petal", {0.06f, 0.085f}, 0.7f,
           {Rgb(0xfff1ec), Rgb(0xf9c8cc)});
  AddDrift(leaf, AgeGroup::YoungAdult, "fruit/mote", {0.04f, 0.07f}, 0.8f, {Rgb(0xfffbe0)});
  AddDrift(leaf, AgeGroup::MiddleAged, "fruit/petal", {0.12f, 0.17f}, 0.4f,
           {Rgb(0xf4bc44), Rgb(0xe8623a), Rgb(0xd06c2c)});
  AddDrift(leaf, AgeGroup::Old, "fruit/mote", {0.07f, 0.13f}, 4, {Rgb(0xffffff)});
  AddNightLights(leaf);
  // Comes after the props, so that MakeSway has seen all the swaying ones before Kit.Leaves() is
  // asked for.
  leaf.LeafSounds = &leaf.Root.AddChild("Leaf Sounds").Add<LeafSounds>(leaf.Kit.Leaves());
}

}  // namespace perch
