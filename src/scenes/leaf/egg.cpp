/*
 * Sets up the place where an egg can lie and registers the recipe for a nest with an egg in it.
 * BuildEgg adds an empty holder on the branch and a template named "Egg"; the nest, shell and
 * crack come into being when that template is used, not while the scene is built. The bird must be
 * built first, because its material goes into the template.
 */
#include "body/egg.h"

#include "audio/egg_audio.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "scenes/leaf/leaf.h"

namespace perch {
namespace {

// Drawn from back to front: the halo at ORDER, the nest's back at +1, the shell at +2, the crack
// at +3 and the nest's front at +4. The egg thus sits inside the nest, and its light glows from
// behind.
constexpr int ORDER = stage::order::BIRD;
constexpr Vec2 NEST_PIXEL{362, 904};
// From the foot of the egg to its middle.
constexpr Vec3 MIDDLE{0, 0.36f, 0};

// Light spills out of the shell as it breaks.
void AddCrack(SceneObject& egg) {
  // The light and its sparkles are children of the crack, so activating this one object shows them
  // all.
  SceneObject& crack = egg.AddChild("Crack").SetActive(false);
  crack.Add<SpriteRenderer>("egg/crack", nullptr, ORDER + 3);
  SceneObject& light = crack.AddChild("Light", MIDDLE);
  light.Add<SpriteRenderer>("bird/halo", nullptr, ORDER);
  light.Add<ParticleSystem>({.sprites = {"bird/sparkle"},
                             .sortingOrder = stage::order::EFFECTS,
                             .duration = 5,
                             .rate = 12,
                             .burst = 18,
                             .radius = 0.2f,
                             .lifetime = {1, 1.8f},
                             .spread = 180,
                             .speed = {0.8f, 2},
                             .drag = 2,
                             .size = {0.1f, 0.24f},
                             .sizeOverLife = {0.3f, 1, 0.7f, 0},
                             .alphaOverLife = {1}});
}

void BuildNestWithEgg(SceneObject& nest, const MaterialPtr& material) {
  nest.Add<SpriteRenderer>("egg/nest-back", material, ORDER + 1);
  nest.Add<SpriteRenderer>("egg/nest", material, ORDER + 4);

  SceneObject& egg = nest.AddChild("Shell", {0, 0.06f, 0});
  AddCrack(egg);
  egg.Add<SpriteRenderer>("egg/shell", material, ORDER + 2);
  // The shell's origin is at its foot, so the box is centred on the middle instead.
  egg.Add<BoxCollider>(Vec3{0.7f, 0.85f, 0.3f}, MIDDLE);
  egg.Add<Egg>({.ease = Ease::InOutBack, .selectedHeight = 0.36f}, nest.Add<EggAudio>());
}

}  // namespace

void BuildEgg(Leaf& leaf) {
  leaf.EggHolder = &AddAtPixel(leaf.MiddleGroup, "Egg Holder", stage::BRANCH_X, NEST_PIXEL);
  // The egg takes the bird's place, and so the bird's share of the moonlight and of the outline.
  World::Current().RegisterTemplate("Egg", [material = leaf.Bird.Material](SceneObject& nest) {
    // The lambda holds its own copy of the material handle. It runs after the Leaf, a local of
    // BuildLeafWith, is gone, so capturing the Leaf by reference would leave it dangling.
    BuildNestWithEgg(nest, material);
  });
}

}  // namespace perch
