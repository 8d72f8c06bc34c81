/*
 * Supplies the bird's particles, tears and specks of down in two ways. Sweat and snores are built
 * at once as inactive children and returned for their owner to start. The rest come as templates,
 * functions that fill in a fresh object each time one is needed. The templates capture copies of
 * what they use, so they stay valid after the BirdEffects that made them is gone.
 */
#include "scenes/bird/bird_effects.h"

#include "body/tear_drop.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace perch {
namespace {

using Channel = AnimationClip::Channel;

// Holds what both kinds of sparkle share; the callers add the rate, spread and speed. It runs once
// and then destroys its object, so nobody has to clear it away.
ParticleSystem::Settings Sparkles(const BirdEffects& effects) {
  const float scale = effects.Scale;
  return {.sprites = {"bird/sparkle"},
          .sortingOrder = effects.SortingOrder,
          .loop = false,
          .destroyWhenDone = true,
          .lifetime = {0.6f, 1.1f},
          .size = {0.12f * scale, 0.28f * scale},
          .rotation = {-12, 12},
          .spin = {-35, 35},
          .sizeOverLife = {0, 1, 0.7f, 0.95f, 0.5f, 0},
          .alphaOverLife = {1}};
}

// The tear swells on the cheek, slides a little, lets go, and flattens where it lands.
AnimationClip TearClip(SceneObject& drop) {
  constexpr float FALL = -0.72f;
  const Curve height{{0, 0}, {1, 0.9f}, {1.5f, 1}, {1.95f, 1.15f}, {2.05f, 0.2f}, {2.2f, 0}};
  const Curve width{{0, 0}, {1, 0.95f}, {1.5f, 1}, {1.95f, 0.85f}, {2.05f, 1.6f}, {2.2f, 0}};
  const Curve fall{{0.7f, 0}, {1.5f, -0.05f}, {1.95f, FALL, -3, -3}, {2.05f, FALL - 0.14f}};
  // The events keep time with the curves. The drop stops following at 1.5, just before its fall,
  // and lands at 1.95, where it starts to flatten. Its size is zero from 2.2, so the return to the
  // eye at 2.3 is not seen. DestroySelf comes at 2.7, ahead of the loop at 2.8.
  return {.Length = 2.8f,
          .Loops = true,
          .Tracks = {{drop, Channel::ScaleY, height},
                     {drop, Channel::ScaleX, width},
                     {drop, Channel::PositionY, fall}},
          .Events = {{1.5f, "StopFollow"},
                     {1.5f, "DropStart"},
                     {1.95f, "DropEnd"},
                     {2.3f, "FollowEye"},
                     {2.7f, "DestroySelf"}}};
}

}  // namespace

// The direction is in the body's own space, where the bird faces +z, so the drops fly up and
// backwards.
ParticleSystem& BirdEffects::AddSweat(SceneObject& parent) const {
  return parent.AddChild("Sweat").SetActive(false).Add<ParticleSystem>(
      {.sprites = {"bird/drop"},
       .sortingOrder = SortingOrder,
       .playOnAwake = false,
       .rate = 5,
       .burst = 1,
       .box = {0, 0.1f, 0.2f},
       .lifetime = 0.6f,
       .direction = {0, 0.8f, -0.6f},
       .speed = {0.9f, 1.4f},
       .gravity = {0, -3.4f * Scale, 0},
       .size = {0.1f * Scale, 0.14f * Scale},
       .sizeOverLife = {0.3f, 1, 1, 0.8f},
       .alphaOverLife = {1, 1, 1, 0}});
}

ParticleSystem& BirdEffects::AddSnores(SceneObject& parent) const {
  return parent.AddChild("Snores").SetActive(false).Add<ParticleSystem>(
      {.sprites = {"bird/snore"},
       .sortingOrder = SortingOrder,
       .playOnAwake = false,
       .rate = 1,
       .lifetime = 3,
       .direction = {0, 0.96f, 0.28f},
       .speed = 0.24f,
       .sway = {0.035f * Scale, 0, 0},
       .swayRate = 0.4f,
       .size = 0.24f * Scale,
       .rotation = {-14, 14},
       .sizeOverLife = {0.3f, 0.7f, 1},
       .alphaOverLife = {0, 1, 1, 1, 1, 0}});
}

Template BirdEffects::BiteSparkles() const {
  ParticleSystem::Settings burst = Sparkles(*this);
  burst.worldSpace = false;
  burst.rate = 0;
  burst.burst = 9;
  burst.spread = 180;
  burst.speed = {0.7f * Scale, 1.6f * Scale};
  burst.drag = 3.5f;
  return [burst](SceneObject& object) { object.Add<ParticleSystem>(burst); };
}

Template BirdEffects::TickleSparkles() const {
  ParticleSystem::Settings shower = Sparkles(*this);
  shower.duration = 2;
  // Over the 2 seconds this makes about 40 sparkles.
  shower.rate = 20;
  shower.radius = 0.68f * Scale;
  shower.spread = 60;
  shower.speed = {0.1f * Scale, 0.4f * Scale};
  return [shower](SceneObject& object) { object.Add<ParticleSystem>(shower); };
}

Template BirdEffects::Down() const {
  return [effects = *this](SceneObject& speck) {
    // The drawing's scale sits on a child, which leaves the object that carries the Rigidbody
    // unscaled.
    speck.AddChild("Drawing")
        .SetLocalScale(1.25f * effects.Scale)
        .Add<SpriteRenderer>("bird/down", nullptr, effects.SortingOrder);
    speck.SetLocalEuler({0, 0, Random::Range(-60.0f, 60.0f)});
    speck.Add<Rigidbody>({.mass = 0.36f / effects.Scale, .drag = 3.2f, .gravityScale = 0.13f})
        .AngularVelocity = {0, 0, Random::Range(-2.5f, 2.5f)};
  };
}

Template BirdEffects::Tear() const {
  return [order = SortingOrder](SceneObject& tear) {
    // The drop starts with no width or height, as the clip's curves do, so it cannot flash up at
    // full size first. Depth stays 1 because the clip animates only x and y.
    SceneObject& drop = tear.AddChild("Drop").SetLocalEuler({0, -90, 0}).SetLocalScale({0, 0, 1});
    drop.Add<SpriteRenderer>("bird/drop", nullptr, order);
    drop.Add<Animator>(std::vector{Animator::Layer{{{"Crying", TearClip(drop), {}}}, {}}});
    drop.Add<TearDrop>();
  };
}

}  // namespace perch
