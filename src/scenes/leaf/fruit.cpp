/*
 * Builds the fruit tree: the places where fruit can hang, a builder for each kind, and the feeder
 * that owns these lists. No fruit is made here; the feeder is handed functions that build one on
 * demand, along with its glitter and crumbs. The feeder's partners are copied from the Leaf as
 * they stand, so the bird, brain, view and drawing camera must already be there.
 */
#include "body/fruit.h"

#include "audio/main_ui_audio.h"
#include "body/bird_behaviour.h"
#include "body/bird_feeder.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "mind/bird_brain.h"
#include "pond/edge_replacement.h"
#include "pond/slow_sine_rotate.h"
#include "scenes/leaf/leaf.h"
#include "screens/custom_layout_config.h"
#include "screens/game_view_manager.h"

namespace perch {
namespace {

// Each kind is drawn whole, and after one and two bites.
constexpr int LOOKS = 3;
constexpr float SWING_TIME = 2.4f;

// The name picks the pictures, and the two colours tint the crumbs.
struct Kind {
  const char* name;
  uint32_t skin, flesh;
};
// The builders below keep references to these entries, which works because the table lives as long
// as the program.
constexpr Kind KINDS[] = {{"persimmon", 0xf08040, 0xffdc94},
                          {"plum", 0x9c3c5c, 0xfcd88c},
                          {"pear", 0xecc85c, 0xfffadc},
                          {"apple", 0xd85048, 0xfff6dc}};

// The end of a stalk that is drawn on a branch.
struct Spot {
  float screenX;
  Vec2 pixel;
  float size;
};
// Four places on the branch and two on the weather screen. The growth offsets in BuildFruit also
// number six, so a place added here calls for a look there.
constexpr Spot SPOTS[] = {
    {stage::BRANCH_X, {648, 512}, 1.12f},   {stage::BRANCH_X, {586, 478}, 0.92f},
    {stage::BRANCH_X, {634, 1008}, 0.9f},   {stage::BRANCH_X, {120, 1046}, 0.96f},
    {stage::WEATHER_X, {274, 1110}, 0.62f}, {stage::WEATHER_X, {66, 1149}, 0.66f}};
// The x of -58 lies beyond the left edge of the picture, so this place is listed for tablets
// alone.
constexpr Spot TABLET_SPOT{stage::WEATHER_X, {-58, 1212}, 0.7f};

// One puff of ten crumbs: the rate is 0, it doesn't loop, and the object destroys itself when
// done, so nobody has to clean up after a bite. Flesh fills two of the three colour entries.
void BuildCrumbs(SceneObject& object, const Kind& kind) {
  object.Add<ParticleSystem>({
      .sprites = {"fruit/crumb"},
      .sortingOrder = stage::order::FRUIT + 1,
      .loop = false,
      .destroyWhenDone = true,
      .duration = 0.1f,
      .rate = 0,
      .burst = 10,
      .radius = 0.04f,
      .lifetime = {0.6f, 1},
      .spread = 110,
      .speed = {0.25f, 0.7f},
      .gravity = {0, -2.4f, 0},
      .size = {0.022f, 0.048f},
      .rotation = {0, 360},
      .spin = {-300, 300},
      .colours = {Rgb(kind.skin), Rgb(kind.flesh), Rgb(kind.flesh)},
      .alphaOverLife = {1, 1, 1, 0},
  });
}

// At 1.1 a second and a life of about 1.1 seconds, there is usually just a glint or so at a time.
void BuildGlitter(SceneObject& object) {
  object.Add<ParticleSystem>({
      .sprites = {"fruit/glint"},
      .sortingOrder = stage::order::FRUIT + 2,
      .rate = 1.1f,
      .radius = 0.13f,
      .lifetime = {0.9f, 1.3f},
      .size = {0.07f, 0.12f},
      .spin = {-25, 25},
      .colours = {Rgb(0xffffff), Rgb(0xfff2b8)},
      .sizeOverLife = {0, 1, 0.6f, 0},
      .alphaOverLife = {1},
  });
}

void BuildOneFruit(SceneObject& object, const Kind& kind, const MaterialPtr& material) {
  Fruit::Settings settings{.crumbs = [&kind](SceneObject& crumbs) { BuildCrumbs(crumbs, kind); },
                           .moveFrequency = SWING_TIME,
                           .rotationSpeed = 70};
  SceneObject& looks = object.AddChild("Looks");
  // The looks are added in order, so an index into bittenStates is the number of bites. A plum
  // gets fruit/plum-0, plum-1 and plum-2, and plum-0 alone starts active.
  for (int bites = 0; bites < LOOKS; ++bites) {
    SceneObject& look = looks.AddChild("Look").SetActive(bites == 0);
    look.Add<SpriteRenderer>(fmt::format("fruit/{}-{}", kind.name, bites), material,
                             stage::order::FRUIT);
    settings.bittenStates.emplace_back(look);
  }
  object.Add<SphereCollider>(0.125f);
  // The swing and the fruit's own moveFrequency share SWING_TIME, so changing the constant keeps
  // them in step.
  object.Add<SlowSineRotate>(
      {.moveSpeed = SWING_TIME, .offset1 = {0, 0, 6}, .offset2 = {0, 0, -6}});

  // Once picked it is outlined along with the bird, whose own outline would show through it.
  object.Add<Fruit>(std::move(settings))
      .EventFruitFirstPicked.Subscribe(looks, [&looks](Fruit&, bool) {
        // The bitten looks are tagged too, though they are inactive when the fruit is picked,
        // because they show later. All fruit shares one material, so each renderer is tagged
        // through its own; tagging the shared one would mark the fruit still hanging.
        for (auto* look : looks.GetAllInChildren<SpriteRenderer>(true)) {
          look->OwnMaterial()->SetTag(EdgeReplacement::TAG);
        }
      });
}

SceneObject& AddSpot(SceneObject& tree, const Spot& spot) {
  // The small bird of the weather screen takes smaller fruit, from nearer by.
  const bool small = spot.screenX == stage::WEATHER_X;
  // This replaces the scale that AddAtPixel has just set. The three numbers are independent: x is
  // the spot's size, y is fixed at 0.85, and z is 1 on the branch but the small bird's scale on
  // the weather screen.
  return AddAtPixel(tree, "Spot", spot.screenX, spot.pixel)
      .SetLocalScale({spot.size, 0.85f, small ? stage::WEATHER_BIRD_SCALE : 1});
}

}  // namespace

void BuildFruit(Leaf& leaf) {
  // Fruit keeps most of its warmth at night, so that the eye still finds it.
  const MaterialPtr material = Material::Create("Sprite");
  // One material serves every fruit, so following the night once here covers fruit that is grown
  // later.
  leaf.Kit.FollowNight(material, 0.3f);

  SceneObject& tree = leaf.Root.AddChild("Fruit Tree");
  BirdFeeder::Settings settings{
      .sparkles = BuildGlitter,
      .sparkleOffset = {0, 0.02f, 0},
      .platformPositions = {{Platform::Tablet, {AddSpot(tree, TABLET_SPOT)}}},
      .growthOffsets = {0, 6, 14, 22, 4, 18},
  };
  for (const Kind& kind : KINDS) {
    // The kind is captured by reference, as it points into the constant table, but the material by
    // value, as the local variable is gone when the builder runs.
    settings.fruits.emplace_back(
        [&kind, material](SceneObject& object) { BuildOneFruit(object, kind, material); });
  }
  for (const Spot& spot : SPOTS) settings.fruitPositions.emplace_back(AddSpot(tree, spot));

  BirdFeeder::Partners partners;
  partners.birdHead = leaf.Bird.Head;
  partners.behaviour = leaf.Bird.Behaviour;
  partners.brain = leaf.Brain;
  partners.view = leaf.View;
  partners.audio = leaf.Audio;
  // Set by BuildDrawing; if the fruit were built before the drawing, the feeder would be left with
  // a null camera.
  partners.drawingCamera = leaf.DrawingCamera;
  leaf.Feeder = &tree.Add<BirdFeeder>(std::move(settings), std::move(partners));
}

}  // namespace perch
