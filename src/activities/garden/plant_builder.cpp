/*
 * Turns a shape's rows into sprites under one child, "Parts", then adds behaviour to them.
 * BuildPlant fixes the order: every part is placed first, because the music needs the complete
 * list of swaying parts and the soil takes its depth from the number of parts already there.
 * DressPlant is a separate pass for a plant that is already built, since it reaches only the
 * renderers present when it is called.
 */
#include "activities/garden/plant_builder.h"

#include "activities/garden/soil_clump.h"
#include "audio/plant_music.h"
#include "body/tap_sway.h"
#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace perch {
namespace {

// Shapes are laid out in the pixels of their drawings.
constexpr float PIXELS_PER_UNIT = 100;
// Each part lies this much in front of the one before.
constexpr float LAYER_DEPTH = 0.002f;

SpriteRenderer& AddPart(SceneObject& parts, const Data& row) {
  const std::string sprite = "plants/" + row["sprite"].AsString();
  const Vec2 at = row["at"].AsVec2() / PIXELS_PER_UNIT;
  // The count is read before the new child joins, so the first part lies at depth 0 and the third
  // at -0.004.
  SceneObject& part = parts.AddChild(sprite, {at, -LAYER_DEPTH * parts.ChildCount()});
  part.SetLocalEuler({0, 0, -row["turn"].AsFloat()}).SetLocalScale(row["scale"].AsFloat(1));
  auto& renderer = part.Add<SpriteRenderer>(sprite);
  renderer.FlipX = row["flip"].AsBool();
  // Shade cools a colour as it darkens it.
  renderer.SetColor(Lerp(Color(1), Rgb(0x4f7078), row["shade"].AsFloat()));
  return renderer;
}

TapSway& AddSway(SpriteRenderer& part, float degrees, RandomSource& random) {
  const Rect frame = part.GetSprite()->Frame;
  // FlipX mirrors the picture but not the sprite's frame, so the centre's x is negated here to
  // keep the collider over what is seen. AddPart must have set the flip by now.
  part.Object().Add<BoxCollider>(Vec3(frame.Size(), 0.001f),
                                 Vec3(frame.Centre() * Vec2(part.FlipX ? -1 : 1, 1), 0));
  const Vec3 swing{0, 0, degrees};
  // With a sway of 4 degrees, the part rests within 4 either way, swings up to 20 when heavy, and
  // turns 16 to one side or the other when touched.
  return part.Object().Add<TapSway>({
      .minRelaxRotation = -swing,
      .maxRelaxRotation = swing,
      .minHeavyRotation = -swing * 5.0f,
      .maxHeavyRotation = swing * 5.0f,
      .touchingRotation = swing * (random.Value() < 0.5f ? -4.0f : 4.0f),
      .minFrequency = Vec3(random.Range(0.8f, 1.4f)),
      .maxFrequency = Vec3(random.Range(8.0f, 11.0f)),
      .offset = random.Range(0.0f, 20.0f),
  });
}

void AddMusic(SceneObject& plant, std::vector<TapSway*> leaves, std::string_view instrument) {
  std::ranges::sort(leaves, {}, [](const TapSway* leaf) {
    return leaf->Object().Get<Collider>()->WorldCentre().y;
  });
  const AudioClips notes = Sounds("plant/" + std::string(instrument));
  std::vector<PlantMusic::LeafMusic> music;
  for (TapSway* leaf : leaves) {
    // Spreads the notes evenly over the sorted leaves: 7 leaves and 3 notes give 0, 0, 0, 1, 1, 2,
    // 2. With no leaves the loop never divides.
    const size_t note = music.size() * notes.size() / leaves.size();
    music.push_back({leaf, GenericMusicPlayer::ClipAt(notes, static_cast<int>(note))});
  }
  plant.Add<PlantMusic>(std::move(music));
}

void MakePortable(SceneObject& plant, SceneObject& parts) {
  plant.Add<BoxCollider>(Vec3(1.2f, 1.5f, 0.2f), Vec3(0, 0.4f, 0));

  SceneObject& disc = plant.AddChild("Disc", {0, 0.3f, -0.05f});
  disc.Add<MeshRenderer>(Mesh::Quad(Vec2(1.7f)), Material::Create("ShrubDisc"));
  disc.SetActive(false);

  // Added after the shape's own parts, so it takes the next layer and covers the foot of the
  // plant.
  SceneObject& soil = parts.AddChild("Soil", {0, 0, -LAYER_DEPTH * parts.ChildCount()});
  soil.Add<SpriteRenderer>("plants/root-ball");
  soil.Add<SoilClump>({.soilCrumbs = {"plants/crumb-a", "plants/crumb-b"}});
}

}  // namespace

void BuildPlant(SceneObject& plant, const Data& shape, std::string_view instrument,
                PlantForm form) {
  // The object's own scale is the shape's to choose, and does not change the size that it shows at.
  const float scale = shape["scale"].AsFloat(1);
  plant.SetLocalScale(scale);
  SceneObject& parts = plant.AddChild("Parts");
  // The inverse cancels the scale set above: at 2, the parts are halved and show at their drawn
  // size. The disc hangs on the plant itself, so it does grow with the scale.
  parts.SetLocalEuler({0, 180, 0}).SetLocalScale(1 / scale);

  // Seeded from the shape and instrument alone, so building the same plant again repeats its
  // sways.
  RandomSource random(shape["parts"].Size() + instrument.size());
  std::vector<TapSway*> leaves;
  for (const Data& row : shape["parts"]) {
    SpriteRenderer& part = AddPart(parts, row);
    if (row.Has("sway")) leaves.push_back(&AddSway(part, row["sway"].AsFloat(), random));
  }
  if (!instrument.empty()) AddMusic(plant, std::move(leaves), instrument);
  if (form == PlantForm::Portable) MakePortable(plant, parts);
}

void DressPlant(SceneObject& plant, const MaterialPtr& material, int sortingOrder) {
  // Only sprites take the material. The disc is drawn by a MeshRenderer and keeps its own.
  for (auto* sprite : plant.GetAllInChildren<SpriteRenderer>(true)) sprite->SetMaterial(material);
  for (auto* renderer : plant.GetAllInChildren<Renderer>(true)) {
    renderer->SortingOrder = sortingOrder;
  }
}

}  // namespace perch
