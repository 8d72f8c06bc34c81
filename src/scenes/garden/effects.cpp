/*
 * Gives the garden its particles, its burst of rays, its insects and its fireflies. The Build
 * functions each dress an object that they are handed, and BuildGarden passes them to the Gardener
 * as functions. AddVisitors instead works straight on the scene, where the number of plants
 * decides which insects come and how many fireflies rise.
 */
#include "activities/garden/insect.h"
#include "engine/assets/assets.h"
#include "engine/render/particle_system.h"
#include "scenes/garden/grounds.h"

namespace perch::garden {

// With worldSpace off, the stars go along with the object that carries them. Their size runs from
// 0 back to 0, so none pops in or out.
void BuildSparkles(SceneObject& object) {
  object.Add<ParticleSystem>({.sprites = {"weather/star"},
                              .sortingOrder = order::EFFECTS,
                              .worldSpace = false,
                              .rate = 7,
                              .radius = 1.15f,
                              .lifetime = {0.9f, 1.6f},
                              .speed = {0.05f, 0.25f},
                              .size = {0.08f, 0.22f},
                              .colours = {Rgb(0xffffff), Rgb(0xffd978), Rgb(0xf7b04a)},
                              .sizeOverLife = {0, 1, 0.7f, 0}});
}

// With a rate of 0 and no loop, the burst of 18 crumbs is all that comes out, and then the object
// is destroyed. It therefore needs an object of its own.
void BuildPuff(SceneObject& object) {
  object.Add<ParticleSystem>({.sprites = {"plants/crumb-a", "plants/crumb-b"},
                              .sortingOrder = order::EFFECTS,
                              .loop = false,
                              .destroyWhenDone = true,
                              .rate = 0,
                              .burst = 18,
                              .box = {0.5f, 0.05f, 0},
                              .lifetime = {0.4f, 0.7f},
                              .spread = 55,
                              .speed = {1.6f, 3.2f},
                              .gravity = {0, -9, 0},
                              .size = {0.08f, 0.18f},
                              .spin = {-400, 400},
                              .alphaOverLife = {1, 1, 1, 0}});
}

void BuildLineBurst(SceneObject& object) {
  auto& rays = object.Add<SpriteRenderer>("plants/burst", nullptr, order::EFFECTS);
  object.SetLocalScale(0.4f);
  // The two tweens overlap: the rays grow from 0.4 to full size in 0.45 seconds, while the fade
  // waits 0.3 and ends at 0.65, so they are still clear for most of their growth.
  tween::Scale(rays, object, 1.0f, 0.45f).SetEase(Ease::OutQuint);
  rays.TweenAlpha(rays, 0, 0.35f).SetDelay(0.3f);
}

void AddVisitors(SceneObject& scene, size_t plants) {
  SceneObject& visitors = scene.AddChild("Visitors");
  // The daytime insects share this one material, so a single fade on the parent object is enough
  // for them all.
  const MaterialPtr byDay = ShownOnlyBy(visitors, true);
  for (const Data& row : Assets::GetData("garden")["insects"]) {
    // A row's count is the fewest plants that bring its insect: a row that asks for 3 is passed
    // over with 2 plants and used with 3.
    if (static_cast<int>(plants) < row["plants"].AsInt()) continue;
    SceneObject& insect = visitors.AddChild("Insect", row["at"].AsVec3());
    // One bee keeps late hours, since the bird has a word to say about it.
    const MaterialPtr material = row["late"].AsBool() ? nullptr : byDay;
    auto& sprite = insect.Add<SpriteRenderer>(row["sprite"].AsString(), material, order::LAND);
    insect.Add<Insect>(sprite, row["flaps"].AsBool());
  }

  // The rate grows with the garden: 2 with no plants, and 2 + 0.7 * 5 = 5.5 with five. Prewarming
  // fills the air at once, where particles that live 4 to 7 seconds would otherwise gather slowly.
  visitors.AddChild("Fireflies", {0, -0.6f, -8})
      .Add<ParticleSystem>({.sprites = {"plants/firefly"},
                            .material = ShownOnlyBy(visitors, false),
                            .sortingOrder = order::LAND,
                            .prewarm = true,
                            .rate = 2 + 0.7f * static_cast<float>(plants),
                            .box = {14, 4.2f, 0},
                            .lifetime = {4, 7},
                            .spread = 180,
                            .speed = {0.03f, 0.14f},
                            .sway = {0.2f, 0.1f, 0},
                            .swayRate = {0.15f, 0.4f},
                            .size = {0.14f, 0.3f},
                            .twinkle = 0.7f});
}

}  // namespace perch::garden
