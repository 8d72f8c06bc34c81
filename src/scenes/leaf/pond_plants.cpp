/*
 * Grows the pond's plants from the rows in its data file: musical pads, spinners and duckweed on
 * the water, and lotus leaves, flowers and pods standing in it. Plants prepares a Stock of shared
 * materials and returns two builders, which hold copies of it and can be run again for any life
 * stage and platform. Each run makes a Plan, which picks the rows for that season and turns their
 * pixels into places in the scene. Floaty stands a little apart, as a template used both for
 * duckweed and for the beads that mark a pad.
 */
#include "audio/game_mixer.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "pond/lilipad.h"
#include "pond/lilipad_bloom.h"
#include "pond/lilipad_simple.h"
#include "pond/lilypad_floaties.h"
#include "pond/lotus.h"
#include "pond/pond_touch.h"
#include "pond/water_ripples.h"
#include "scenes/leaf/pond.h"

namespace perch::pond {
namespace {

constexpr int FLOATING_ORDER = stage::order::POND_SURFACE + 10;
constexpr int PAD_ORDER = stage::order::POND_TOYS;
// In front of the reeds.
constexpr int LOTUS_ORDER = stage::order::OVERHANG + 2;
constexpr int MUSICAL_PADS = 5;
// Plan::Pixel spreads the plants out from this point, so it is the one place that stays put on
// every shape of screen.
constexpr Vec2 FAR_BANK{360, 950};
// Indexed by the value of Platform, so the order must match that enum and the names must match the
// keys under "shapes" in the data.
constexpr const char* SHAPES[] = {"Phone", "Tablet", "IphoneX", "Desktop"};
// The drawings of pads and leaves have a radius of 100 pixels, and every stalk is as tall.
constexpr float DRAWN = 100 / stage::PIXELS_PER_UNIT;

// What the plants are made of. It is prepared with the scene, so that night falls on it.
struct Stock {
  MaterialPtr flat;
  // The flowers keep most of their colour in the dark.
  MaterialPtr petals = Material::Create("Sprite");
  // One for each musical pad, which flashes alone, and a last for the others.
  std::vector<MaterialPtr> pads;
  // Built once for each Stock. Copies of the Stock share the same mesh, so a new pad costs no new
  // geometry.
  MeshPtr padMesh = PadMesh();
  Ref<WaterRipples> ripples;
};

// The pond of one life stage, on one shape of screen.
struct Plan {
  // Life stages count from 1 here but from 0 in StageName, so stage 1 asks for name 0.
  Plan(int ageStage, Platform platform)
      : season(Assets::StageName(ageStage - 1)),
        rows(Assets::GetData("pond")[season]),
        spread(Assets::GetData("pond")["shapes"][SHAPES[static_cast<int>(platform)]].AsVec2()) {}

  // With a spread of {1.2, 1}, a row at {460, 1000} moves to {480, 1000}: its 100 pixels from the
  // bank become 120 across, and its height is unchanged.
  Vec2 Pixel(const Data& row) const { return FAR_BANK + (row.AsVec2() - FAR_BANK) * spread; }

  // Something that floats, scaled so that its radius is 1.
  SceneObject& Float(SceneObject& parent, std::string name, const Data& row) const {
    // The third number of a row is the radius in pixels of the picture. Multiplying by the size of
    // a pixel at that depth makes distant pads come out as large as they were drawn.
    const Vec3 place = stage::OnWater(Pixel(row));
    return parent.AddChild(std::move(name), place)
        .SetLocalEuler({LEAN, 0, 0})
        .SetLocalScale(row[2].AsFloat() * stage::PixelSize(place.z));
  }

  // Something that stands in the water, and leans out from the middle of the pond.
  SceneObject& Stand(SceneObject& parent, std::string name, const Data& row) const {
    const Vec2 pixel = Pixel(row);
    SceneObject& plant =
        AddAtPixel(parent, std::move(name), stage::WATERFALL_X, pixel, stage::OnWater(pixel).z);
    // Plants left of the middle keep their drawing as it is, and the others are flipped by a
    // negative x. A row with a size of 0.8 at the right gets -0.8 across and 0.8 upwards, times
    // the scale that AddAtPixel gave.
    const Vec3 mirror(pixel.x < FAR_BANK.x ? 1 : -1, 1, 1);
    return plant.SetLocalScale(plant.LocalScale() * mirror * row[2].AsFloat());
  }

  // This must stay declared before rows. Members are initialised in the order of declaration, and
  // rows is looked up by season.
  std::string season;
  const Data& rows;
  Vec2 spread;
};

// The outer petals come first, so that the inner ones cover them.
SceneObject& AddFlower(SceneObject& parent, Vec3 at, const Stock& stock, int order, float open) {
  // Each pair is a petal's turn in degrees in a full bloom, and its scale. The turn is multiplied
  // by open, so at 0.5 the outermost petals stand at 42 degrees instead of 84, and at 0 all of
  // them point straight up.
  constexpr Vec2 PETALS[] = {{-20, 1},   {20, 1},      {-52, 0.98f}, {52, 0.98f}, {-84, 0.9f},
                             {84, 0.9f}, {-36, 0.84f}, {36, 0.84f},  {0, 0.84f}};
  SceneObject& flower = parent.AddChild("Flower", at);
  for (const Vec2& petal : PETALS) {
    flower.AddChild("Petal")
        .SetLocalEuler({0, 0, petal.x * open})
        .SetLocalScale(petal.y)
        .Add<SpriteRenderer>("pond/petal", stock.petals, order);
  }
  return flower;
}

// Gives a floating pad its collider, its shade and its leaf. Returns the leaf.
SceneObject& AddLeaf(SceneObject& pad, SceneObject& body, const Stock& stock, const Plan& plan,
                     const MaterialPtr& material, float turn) {
  // The collider and the ring belong to the pad, not to the body, so they stay where they are when
  // the body or the leaf moves.
  pad.Add<BoxCollider>(Vec3(1.8f, 0.2f, 1.8f));
  pad.AddChild("Ring")
      .AddChild("Drawing")
      .SetLocalEuler({90, turn * 7, 0})
      .SetLocalScale(1 / DRAWN)
      .Add<SpriteRenderer>("pond/pad-ring", stock.flat, FLOATING_ORDER);
  SceneObject& leaf = body.AddChild("Leaf").SetLocalEuler({0, turn, 0});
  leaf.Add<MeshRenderer>(stock.padMesh, material, PAD_ORDER).MainTexture =
      Assets::GetTexture("pond/pad-" + plan.season);
  return leaf;
}

void AddMusicalPad(SceneObject& pond, const Stock& stock, const Plan& plan, size_t index) {
  const Data& row = plan.rows["pads"][index];
  SceneObject& pad = plan.Float(pond, "Pad", row);
  SceneObject& body = pad.AddChild("Body");
  // The material is chosen by the remainder, so pads 0 to 4 have one each and a sixth would flash
  // along with the first. AddLeaf also makes the "Ring" child that is looked up further down, so
  // it has to come first.
  AddLeaf(pad, body, stock, plan, stock.pads[index % MUSICAL_PADS], row[3].AsFloat());
  SceneObject& flower = AddFlower(body, {0, 0, 0.05f}, stock, PAD_ORDER, 1).SetLocalScale(2.2f);
  auto& notes = body.AddChild("Notes", {0, 0.5f, 0})
                    .Add<ParticleSystem>({
                        .sprites = {"face/note", "face/notes", "bird/sparkle"},
                        .sortingOrder = LOTUS_ORDER + 1,
                        .playOnAwake = false,
                        .rate = 0.7f,
                        .box = {0.6f, 0, 0},
                        .lifetime = {1.6f, 2.2f},
                        .spread = 14,
                        .speed = {0.6f, 0.85f},
                        .sway = {0.05f, 0, 0},
                        .size = {0.28f, 0.36f},
                        .rotation = {-14, 14},
                        .sizeOverLife = {0.3f, 1, 1, 0.9f},
                    });
  // The loop starts silent, and the notes above do not play by themselves, so a new pad is quiet
  // until it is roused.
  AddLoop(pad, Bus::Pond).Volume = 0;
  // Odd and even pads have opposite signs, so that neighbours in the list turn different ways and
  // not quite at the same speed.
  pad.Add<LilipadSimple>({.speed = index % 2 ? 32.f : -26.f});
  pad.Add<LilipadBloom>(LilipadBloom::Parts{body, pad.FindChild("Ring"), flower, notes});
}

// A small pad to be spun, with a passenger who shows that it turns.
void AddSpinner(SceneObject& pond, const Stock& stock, const Plan& plan, const Data& row) {
  SceneObject& pad = plan.Float(pond, "Spinner", row);
  // The pad serves as its own body here. The last material is the one that no musical pad uses, so
  // spinners do not flash with them.
  SceneObject& leaf = AddLeaf(pad, pad, stock, plan, stock.pads.back(), row[3].AsFloat());
  // Replaces the size that AddLeaf gave, so that a small pad is easier to catch with a finger.
  pad.Get<BoxCollider>()->Size = {2.2f, 0.2f, 3};
  // The leaf has the body that spins, and the ladybird rides on it as a child, while the ring and
  // collider keep still. It sets off with a gentle turn that the drag slows down, and without
  // gravity it does not sink.
  leaf.Add<Rigidbody>({.angularDrag = 0.5f, .gravityScale = 0}).AngularVelocity = {0, 0.4f, 0};
  leaf.AddChild("Ladybird", {-0.42f, 0.08f, 0})
      .SetLocalEuler({90, 70, 0})
      .SetLocalScale(4.4f)
      .Add<SpriteRenderer>("pond/ladybird", stock.flat, PAD_ORDER + 1);
  pad.Add<Lilipad>({.startRippleScale = 0.1f, .endRippleScale = 0.22f}, *stock.ripples);
}

void BuildLilypads(SceneObject& pond, const Stock& stock, const Plan& plan) {
  for (size_t i = 0; i < plan.rows["pads"].Size(); ++i) AddMusicalPad(pond, stock, plan, i);
  for (const Data& row : plan.rows["spinners"]) AddSpinner(pond, stock, plan, row);
  for (const Data& row : plan.rows["duckweed"]) {
    // Floaty returns a template, which is run at once on the new object. Its fronds are tiny and
    // need a scale in the tens, so 42 replaces the one that Float took from the row. A cluster
    // half a unit across at 60 is about 0.35 across here.
    Floaty(stock.flat)(plan.Float(pond, "Duckweed", row).SetLocalScale(42.f));
  }
}

void AddLotusLeaf(SceneObject& pond, const Stock& stock, const Plan& plan, int index) {
  SceneObject& lotus = plan.Stand(pond, "Lotus", plan.rows["leaves"][index]);
  SceneObject& plant = lotus.AddChild("Plant");
  plant.Add<SpriteRenderer>(index % 2 ? "pond/lotus-a" : "pond/lotus-b", stock.flat, LOTUS_ORDER);
  if (plan.season == "winter")
    plant.Add<SpriteRenderer>("pond/lotus-snow", stock.flat, LOTUS_ORDER);

  // The part that is touched sits at the top of the stalk, flattened to the look of a leaf. It is
  // a sibling of the plant, so moving the drawing does not carry the touch area along.
  SceneObject& blade = lotus.AddChild("Blade", {0, DRAWN, 0}).SetLocalScale({1, 0.5f, 0.7f});
  blade.Tag = pond_touch::LOTUS_TAG;
  blade.Add<SphereCollider>(DRAWN);
  blade.Add<Lotus>(index, plant);
}

SceneObject& AddStalk(SceneObject& place, const char* sprite, const Stock& stock) {
  SceneObject& stalk = place.AddChild("Stalk");
  stalk.Add<SpriteRenderer>(sprite, stock.flat, LOTUS_ORDER);
  // The time depends on the place, so that stalks do not sway in step, yet each keeps its own pace
  // every time the pond is built. At x = 0.5, 1.5 wraps round 1.3 to 0.2, which gives 2.6 seconds.
  const float seconds = 2.4f + Repeat(place.LocalPosition().x * 3, 1.3f);
  tween::LocalRotate(stalk, stalk.SetLocalEuler({0, 0, -2}), Vec3(0, 0, 2), seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
  return stalk;
}

void BuildLotusLeaves(SceneObject& pond, const Stock& stock, const Plan& plan) {
  for (size_t i = 0; i < plan.rows["leaves"].Size(); ++i) AddLotusLeaf(pond, stock, plan, i);
  for (const Data& row : plan.rows["flowers"]) {
    SceneObject& stalk = AddStalk(plan.Stand(pond, "Lotus Flower", row), "pond/stalk", stock);
    // The flower is a child of the stalk and sways with it. The fourth number of the row says how
    // far it is open.
    AddFlower(stalk, {0, DRAWN * 0.96f, -0.02f}, stock, LOTUS_ORDER, row[3].AsFloat());
  }
  for (const Data& row : plan.rows["pods"])
    AddStalk(plan.Stand(pond, "Pod", row), "pond/pod", stock);
}

}  // namespace

MusicElementsLoader::Settings Plants(SceneryKit& kit, WaterRipples& ripples) {
  Stock stock{.flat = kit.Flat(), .ripples = ripples};
  kit.FollowNight(stock.petals, 0.3f);
  // The loop runs to MUSICAL_PADS inclusive, which makes the sixth material, the one that spinners
  // take with back().
  for (int i = 0; i <= MUSICAL_PADS; ++i) {
    const MaterialPtr& material = stock.pads.emplace_back(Material::Create("LilyPad"));
    material->SetTexture("_UnderTex", Assets::GetTexture("pond/pad-under"));
    kit.FollowNight(material, 0.75f);
  }
  const auto planted = [&stock](auto build) {
    // The builders run after this function has returned, so each takes its own copy of the stock.
    // The copy is made when planted is called, which must therefore come after the pads are
    // filled.
    return [stock, build](SceneObject& pond, int ageStage, Platform platform) {
      build(pond, stock, Plan(ageStage, platform));
    };
  };
  return {.lilypads = planted(BuildLilypads), .lotusLeaves = planted(BuildLotusLeaves)};
}

Template Floaty(MaterialPtr material, bool marksPad) {
  const char* sprite = marksPad ? "pond/bead-lit" : "pond/duckweed";
  // Duckweed lies just above the pads' rings, and beads just above the pads themselves.
  const int order = marksPad ? PAD_ORDER + 1 : FLOATING_ORDER + 1;
  return [=](SceneObject& cluster) {
    LilypadFloaties::Parts parts;
    for (int i = 0; i < 7; ++i) {
      // Each stands a golden angle round from the last, and a little further out.
      const Quat turn = AngleAxis(137.5f * i, {0, 1, 0});
      // The square root keeps the fronds evenly packed as they go round: at a scale of 60, the
      // first is about 0.05 from the middle and the seventh about 0.24. They also shrink on the
      // way out, from 0.013 to 0.007, or double that for beads. Each is first laid flat and then
      // turned.
      parts.Floaties.emplace_back(
          cluster.AddChild("Frond", turn * Vec3(0.0016f * std::sqrt(i + 0.3f), 0, 0))
              .SetLocalRotation(turn * Euler({90, 0, 0}))
              .SetLocalScale((0.013f - 0.001f * i) * (marksPad ? 2 : 1))
              .Add<SpriteRenderer>(sprite, material, order));
    }
    // The sphere and the circle are drawn at the level of the effects, above the fronds, and go to
    // LilypadFloaties along with them.
    parts.Sphere = cluster.AddChild("Sphere");
    parts.Sphere->Add<SpriteRenderer>("pond/dot", nullptr, stage::order::EFFECTS).Size = Vec2(2.4f);
    parts.CircleSprite = cluster.AddChild("Circle").Add<SpriteRenderer>("pond/ripple-thin", nullptr,
                                                                        stage::order::EFFECTS);
    cluster.Add<LilypadFloaties>({}, std::move(parts));
  };
}

}  // namespace perch::pond
