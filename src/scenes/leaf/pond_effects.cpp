/*
 * Makes the lights and splashes of the pond, in two ways. AddWaterfallTouches builds its objects
 * at once, as children of the given parent, while Ripple, Dot, RisingSeed and LineBurst return
 * templates that dress an object each time they are run. What a template's objects have in common,
 * such as a material, is made once outside the lambda and captured. Sparkles and SoilBurst can
 * serve as templates just as they are. A higher sorting order is drawn in front, and the orders
 * here are chosen relative to one another.
 */
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "pond/bouncing_music_dot.h"
#include "pond/theremin.h"
#include "pond/water_ripples.h"
#include "pond/waterfall_hold_ring.h"
#include "pond/waterfall_trail_follow.h"
#include "scenes/leaf/pond.h"

namespace perch::pond {
namespace {

constexpr int DOT_ORDER = stage::order::OVERHANG + 5;
constexpr int ON_FALLS_ORDER = stage::order::POND_TOYS - 10;
constexpr int EFFECTS = stage::order::EFFECTS;
constexpr uint32_t GOLD = 0xffd860;
// Where the ring waits for a finger, clear of the bird's bough.
constexpr Vec2 BECKON{338, 668};

void AddHoldRing(SceneObject& parent, Theremin& instrument) {
  constexpr int BEADS = 12;
  constexpr float RADIUS = 92 / stage::PIXELS_PER_UNIT;
  constexpr int ORDER = stage::order::BRANCHES;
  SceneObject& ring = AddAtPixel(parent, "Hold Ring", stage::WATERFALL_X, BECKON, stage::FAR_Z);
  WaterfallHoldRing::Parts parts{.Instrument = instrument, .Beckon = ring.AddChild("Beckon")};
  parts.Beckon->Add<SpriteRenderer>("pond/finger", nullptr, ORDER + 2);
  for (int i = 0; i < BEADS; ++i) {
    // Sine gives x and cosine gives y, so bead 0 is at the top and the rest follow clockwise, 30
    // degrees apart: bead 3 is at the right and bead 6 at the bottom. Beads are stored in that
    // order too.
    const float angle = 2 * PI * i / BEADS;
    SceneObject& bead = ring.AddChild("Bead", Vec3(std::sin(angle), std::cos(angle), 0) * RADIUS);
    bead.Add<SpriteRenderer>("pond/bead", nullptr, ORDER);
    // Each bead has its lit drawing as a child, one order higher, so that it covers the plain one.
    // The finger is one higher still.
    bead.AddChild("Light").Add<SpriteRenderer>("pond/bead-lit", nullptr, ORDER + 1);
    parts.Beads.emplace_back(bead);
  }
  ring.Add<WaterfallHoldRing>(std::move(parts));
}

// The water parts round the finger, and notes rise from it.
void AddSpray(SceneObject& parent, Theremin& instrument) {
  SceneObject& trail = AddAtPixel(parent, "Trail", stage::WATERFALL_X, BECKON, stage::FAR_Z);
  // Rings that widen and fade. With 4 a second, each living 0.9 seconds, there are three or four
  // at a time. None of the trail's three systems plays by itself, so the falls stay undisturbed
  // until something starts them.
  trail.Add<ParticleSystem>({.sprites = {"pond/ripple-thin"},
                             .sortingOrder = ON_FALLS_ORDER,
                             .playOnAwake = false,
                             .rate = 4,
                             .lifetime = 0.9f,
                             .size = 0.62f,
                             .colours = {Rgb(0x3c9cb4)},
                             .sizeOverLife = {0.15f, 0.65f, 0.9f, 1},
                             .alphaOverLife = {1, 0.8f, 0}});
  // Drops thrown outwards and pulled down hard. At 46 a second and a life of 0.6 to 1 second, some
  // 37 are in the air at once.
  trail.Add<ParticleSystem>({.sprites = {"pond/dot"},
                             .sortingOrder = ON_FALLS_ORDER,
                             .playOnAwake = false,
                             .rate = 46,
                             .radius = 0.04f,
                             .lifetime = {0.6f, 1},
                             .spread = 80,
                             .speed = {0.35f, 0.8f},
                             .gravity = {0, -4.5f, 0},
                             .size = {0.05f, 0.12f},
                             .colours = {Rgb(0xffffff), Rgb(0xa8e8f4), Rgb(0x78d0e8)}});
  // The sparkle is listed twice to give it twice the weight of either note. The rate over distance
  // adds two for each unit travelled, so a moving finger leaves more notes than a still one, and
  // the upward gravity makes them rise.
  trail.Add<ParticleSystem>({.sprites = {"face/note", "face/notes", "bird/sparkle", "bird/sparkle"},
                             .sortingOrder = ON_FALLS_ORDER + 1,
                             .playOnAwake = false,
                             .rate = 4,
                             .rateOverDistance = 2,
                             .radius = 0.06f,
                             .lifetime = {1.1f, 1.6f},
                             .spread = 75,
                             .speed = {0.35f, 0.55f},
                             .gravity = {0, 0.4f, 0},
                             .drag = 0.6f,
                             .size = {0.1f, 0.15f},
                             .rotation = {-20, 20},
                             .sizeOverLife = {0.4f, 1, 1, 0.8f}});
  trail.Add<WaterfallTrailFollow>({}, instrument);
}

// Particles that are all born at once, and fly out from the middle.
ParticleSystem::Settings Scatter(std::string sprite, int count, float seconds) {
  // Speed and drag are divided by the lifetime, so particles cover the same ground however long
  // they take. At 1 second the speeds are 0.5 to 1.2 and the drag 3; at 2.4 seconds they are about
  // 0.21 to 0.5 and 1.25. A rate of 0 leaves the burst as the sole source.
  return {.sprites = {std::move(sprite)},
          .sortingOrder = EFFECTS,
          .loop = false,
          .duration = 0.1f,
          .rate = 0,
          .burst = count,
          .lifetime = {seconds * 0.7f, seconds},
          .spread = 180,
          .speed = {0.5f / seconds, 1.2f / seconds},
          .drag = 3 / seconds,
          .size = {0.05f, 0.11f},
          .spin = {-120, 120},
          .alphaOverLife = {1, 1, 1, 0}};
}

}  // namespace

Template Ripple(SceneryKit& kit) {
  // One material is made with the template and shared by every ripple from it, so it is registered
  // with the night once, not once per ripple.
  const MaterialPtr material = Material::Create("Ripple");
  kit.FollowNight(material, 0.5f);
  return [material](SceneObject& ripple) {
    ripple.SetLocalEuler(AFLOAT)
        .Add<SpriteRenderer>("pond/ripple", material, stage::order::POND_SURFACE)
        .Size = Vec2(4.2f);
  };
}

Template Dot(WaterRipples& ripples, bool special) {
  // The template outlives this call, so it holds its own Ref to the ripples and a copy of the
  // flag.
  return [ripples = Ref(ripples), special](SceneObject& dot) {
    const int order = special ? EFFECTS : DOT_ORDER;
    const Color colour = Rgb(special ? GOLD : 0xfff4b0);
    dot.SetLocalScale(special ? 1.5f : 0.8f);
    // The dot is drawn one order above its trail, which would otherwise streak across it.
    dot.Add<SpriteRenderer>("pond/dot", nullptr, order + 1).SetColor(colour);
    dot.Add<TrailRenderer>({.sortingOrder = order,
                            .time = special ? 0.55f : 0.32f,
                            .startWidth = special ? 0.19f : 0.085f,
                            .startColor = colour,
                            .endColor = WithAlpha(colour, 0.2f)});
    if (special) {
      dot.Add<ParticleSystem>({.sprites = {"bird/sparkle"},
                               .sortingOrder = order,
                               .rate = 16,
                               .radius = 0.06f,
                               .lifetime = {0.5f, 0.9f},
                               .gravity = {0, -0.7f, 0},
                               .size = {0.06f, 0.13f}});
    }
    dot.Add<BouncingMusicDot>({}, *ripples);
  };
}

Template RisingSeed() {
  const MaterialPtr material = Material::Create("Surfacing");
  // The glory, the husk and the drips share this material, so the one water level set here applies
  // to all of them.
  material->SetFloat("_WaterLevel", stage::WATER_Y);
  return [material](SceneObject& seed) {
    seed.SetLocalEuler(stage::FACING).SetLocalScale(1.8f);
    SceneObject& glory = seed.AddChild("Glory", {0, 0.04f, 0}).SetLocalScale(0.f);
    glory.Add<SpriteRenderer>("pond/glory", material, EFFECTS + 1);
    tween::Scale(glory, glory, 1.f, 3).SetEase(Ease::InOutSine);
    // A single slow turn, 360 degrees in 24 seconds, that does not repeat. The callback keeps a
    // reference to the glory, which must therefore live as long as the tween.
    tween::Value(glory, 0, -360, 24, [&glory](float turn) {
      glory.SetLocalEuler({0, 0, turn});
    }).SetEase(Ease::Linear);

    // The husk starts at one end of its swing, so the yoyo rocks it evenly between -7 and 7
    // degrees, 1.8 seconds there and back.
    SceneObject& husk = seed.AddChild("Husk").SetLocalEuler({0, 0, -7});
    husk.Add<SpriteRenderer>("pond/seed", material, EFFECTS + 2);
    tween::LocalRotate(husk, husk, Vec3(0, 0, 7), 0.9f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    // The drips end on their own: 14 a second for 4 seconds makes about 56 drops.
    seed.AddChild("Drips", {0, -0.12f, 0})
        .Add<ParticleSystem>({.sprites = {"foam/bubble"},
                              .material = material,
                              .sortingOrder = EFFECTS + 1,
                              .loop = false,
                              .duration = 4,
                              .rate = 14,
                              .box = {0.22f, 0, 0},
                              .gravity = {0, -4, 0},
                              .size = {0.025f, 0.05f}});
  };
}

Template LineBurst(bool slow) {
  return [seconds = slow ? 1.6f : 0.65f](SceneObject& burst) {
    constexpr int RAYS = 14;
    for (int i = 0; i < RAYS; ++i) {
      // The spoke takes the turn so that the ray inside it can move outwards along its own y,
      // whichever way it points. Rays are about 25.7 degrees apart and alternate between long and
      // short. The count must stay even, or two long ones would meet where the circle closes.
      SceneObject& spoke = burst.AddChild("Spoke").SetLocalEuler({0, 0, 360.f * i / RAYS});
      SceneObject& ray = spoke.AddChild("Ray", {0, 0.12f, 0}).SetLocalScale(i % 2 ? 0.5f : 0.7f);
      ray.Add<SpriteRenderer>("pond/ray", nullptr, EFFECTS);
      tween::LocalMoveY(ray, ray, i % 2 ? 0.42f : 0.54f, seconds).SetEase(Ease::OutCubic);
      tween::Scale(ray, ray, 0.f, seconds).SetEase(Ease::InCubic);
    }
    burst.Add<ParticleSystem>(Scatter("bird/sparkle", 12, seconds * 1.5f));
    // The rays have shrunk to nothing after the given seconds, but sparkles live up to 1.5 times
    // as long. The burst is therefore destroyed at 1.6 times: 1.04 seconds for the quick one,
    // whose last sparkle goes out at about 0.98.
    burst.Destroy(seconds * 1.6f);
  };
}

void Sparkles(SceneObject& object) {
  // The rate over distance thickens the sparkles while the object moves, on top of the steady 13 a
  // second.
  object.Add<ParticleSystem>({.sprites = {"bird/sparkle"},
                              .sortingOrder = EFFECTS + 90,
                              .duration = 3.6f,
                              .rate = 13,
                              .rateOverDistance = 4,
                              .box = {1.2f, 0.5f, 0},
                              .lifetime = {0.9f, 1.7f},
                              .speed = {0.3f, 0.8f},
                              .size = {0.07f, 0.15f},
                              .sizeOverLife = {0, 1, 0.8f, 0},
                              .twinkle = 0.3f});
}

void SoilBurst(SceneObject& object) {
  ParticleSystem::Settings crumbs = Scatter("pond/crumb", 16, 1);
  // These lines replace what Scatter chose: crumbs fall, and are about half the size of sparkles.
  // No timer is set as in LineBurst, so the system has to clear up after itself.
  crumbs.destroyWhenDone = true;
  crumbs.gravity = {0, -3, 0};
  crumbs.size = {0.025f, 0.055f};
  object.Add<ParticleSystem>(std::move(crumbs));
}

void AddWaterfallTouches(SceneObject& parent, Theremin& instrument) {
  AddSpray(parent, instrument);
  AddHoldRing(parent, instrument);
}

}  // namespace perch::pond
