/*
 * Gives scenery its materials and motion, and keeps what has to change with age, night or touch.
 * Painted materials and seasonal objects are registered with one colour handler, which ApplySeason
 * then sets to the saved age. Night works apart from that, through a fade component for each
 * material, and swaying plants go to a tapper and to a list whose length seeds the next plant.
 */
#include "scenes/shared/scenery_kit.h"

#include "body/leaves_tapper.h"
#include "body/tap_sway.h"
#include "core/save/save_load.h"
#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "mind/memory_save_load.h"
#include "pond/day_to_night_colour_fade.h"

namespace perch {
namespace {

constexpr uint32_t MOONLIGHT = 0x5c8cdc;
constexpr float NIGHT_STRENGTH = 0.76f;
// The blue of a mask: the heart of a flower, or the head of a bulrush.
constexpr uint32_t POLLEN = 0xe9a23c;
constexpr uint32_t BROWN = 0x7d553c;

// Angles in degrees, and paces in radians a second.
struct Movement {
  float rest, heavy, touched, restPace, heavyPace;
};
// Indexed by the value of Sway, so the rows have to keep that enum's order, and a new kind needs a
// row here.
constexpr Movement MOVEMENTS[] = {
    {4, 24, 26, 1.3f, 12}, {2, 10, 11, 0.9f, 8}, {1.2f, 5, 6, 0.8f, 6}};

Paint SeasonalPaint(int stage, std::string_view paint) {
  const std::string season(Assets::StageName(stage));
  const bool basic = Assets::GetData("palettes")[season].Has(paint);
  // A paint missing from the season's own palette is looked up in the one with "-world" after its
  // name.
  return Assets::GetPaint(basic ? season : season + "-world", paint);
}

}  // namespace

SceneryKit::SceneryKit(SceneObject& scene, Hours hours)
    : _hours(hours),
      _object(scene.AddChild("Scenery Kit")),
      _colours(_object.Add<LeafColourHandler>()),
      _tapper(_object.Add<LeavesTapper>()),
      _flat(Material::Create("Sprite")) {
  FollowNight(_flat);
  // The bird's plumage is drawn for each age; these only add the light of the season.
  _colours.BirdColours = {{AgeGroup::Youth, Rgb(0xffffff)},
                          {AgeGroup::YoungAdult, Rgb(0xfffff8)},
                          {AgeGroup::MiddleAged, Rgb(0xfff8f0)},
                          {AgeGroup::Old, Rgb(0xf8faff)}};
}

const MaterialPtr& SceneryKit::Painted(const std::string& paint) {
  // The lookup creates an empty entry on first use. Plants with the same paint then share one
  // material, which is registered only once.
  MaterialPtr& material = _painted[paint];
  if (!material) {
    material = Material::Create("Paint");
    material->SetColor("_AccentColour", Rgb(paint.starts_with("blossom") ? POLLEN : BROWN));
    FollowSeasons(material, paint);
    FollowNight(material, 0.85f);
  }
  return material;
}

void SceneryKit::FollowSeasons(const MaterialPtr& material, std::string_view paint) {
  LeafColourHandler::Colourable colourable{material};
  for (int stage = 0; stage <= static_cast<int>(AgeGroup::Old); ++stage) {
    const auto [top, bottom, grain] = SeasonalPaint(stage, paint);
    colourable.Colours.push_back({static_cast<AgeGroup>(stage), top, bottom, grain});
  }
  _colours.ColourableInfo.push_back(std::move(colourable));
}

void SceneryKit::ApplySeason() {
  const int stage = SaveLoad::GetCurrentAgeStage(MemorySaveLoad::GetAge());
  // The saved stage counts from 1 and AgeGroup from 0, so stage 1 becomes the first group.
  _colours.SetColours(static_cast<AgeGroup>(stage - 1), false);
}

void SceneryKit::FollowNight(const MaterialPtr& material, float strength) {
  if (_hours == Hours::AlwaysDay) return;
  // Only the alpha of the moonlight changes, from 0 by day to 0.76 times the strength, so 0.85
  // gives 0.646.
  _object.Add<DayToNightColourFade>(
      material, std::vector<DayToNightColourFade::FadeSettings>{
                    {"_Moonlight", Rgb(MOONLIGHT, 0), Rgb(MOONLIGHT, NIGHT_STRENGTH * strength)}});
}

void SceneryKit::ShowOnlyIn(SceneObject& object, std::vector<AgeGroup> ages) {
  _colours.Seasonals.push_back({object, std::move(ages)});
}

TapSway& SceneryKit::MakeSway(SpriteRenderer& plant, Sway sway) {
  SceneObject& object = plant.Object();
  const Rect frame = plant.GetSprite()->Frame;
  // Mirroring moves an off-centre frame to the other side, so FlipX has to be set before this
  // call.
  const Vec2 centre = frame.Centre() * Vec2(plant.FlipX ? -1 : 1, 1);
  // Wider than the drawing, so that the plant does not bend out from under the finger.
  object.Add<BoxCollider>(Vec3(frame.Size() * Vec2(1.25f, 1), 0.01f), Vec3(centre, 0));

  // The seed is 1 for the first plant and 2 for the next, so a room built in the same order sways
  // alike each time.
  RandomSource random(_leaves.size() + 1);
  const Movement& movement = MOVEMENTS[static_cast<int>(sway)];
  const float side = random.Value() < 0.5f ? -1 : 1;
  // The pace at rest varies by plant, from 1.04 to 1.625 in the first row, and the random offset
  // keeps neighbours out of step.
  auto& leaf = object.Add<TapSway>({
      .minRelaxRotation = {0, 0, -movement.rest},
      .maxRelaxRotation = {0, 0, movement.rest},
      .minHeavyRotation = {0, 0, -movement.heavy},
      .maxHeavyRotation = {0, 0, movement.heavy},
      .touchingRotation = {0, 0, side * movement.touched},
      .minFrequency = Vec3(movement.restPace * random.Range(0.8f, 1.25f)),
      .maxFrequency = Vec3(movement.heavyPace),
      .offset = random.Range(0.0f, 20.0f),
  });
  _tapper.AddLeaf(leaf);
  _leaves.emplace_back(leaf);
  return leaf;
}

}  // namespace perch
