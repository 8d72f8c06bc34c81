/*
 * Creates the bird's brain in the main scene and ties it to the bird's movement. The sparkles are
 * passed along as a function, so the brain holds the recipe for the effect and not a finished
 * object.
 */
#include "body/bird_movement.h"
#include "engine/render/particle_system.h"
#include "mind/bird_brain.h"
#include "scenes/leaf/leaf.h"

namespace perch {
namespace {

// Golden sparkles that drift up behind the bird while a poem is written and sung.
void BuildPoetryEffects(SceneObject& effects) {
  effects.SetPosition(stage::At(stage::BRANCH_X, {360, 860}, stage::FRONT_PERCH_Z));
  // One order below the bird, so that the sparkles pass behind it.
  effects.Add<ParticleSystem>({.sprites = {"bird/sparkle"},
                               .sortingOrder = stage::order::BIRD - 1,
                               .rate = 8,
                               .box = {2.3f, 2, 0},
                               .lifetime = {2.5f, 4.5f},
                               .speed = {0.08f, 0.2f},
                               .sway = {0.05f, 0, 0},
                               .swayRate = {0.3f, 0.7f},
                               .size = {0.09f, 0.24f},
                               .rotation = {-20, 20},
                               .spin = {-25, 25},
                               .sizeOverLife = {0.3f, 1, 0.9f, 0.4f},
                               .twinkle = 0.35f});
}

}  // namespace

// Needs leaf.View and leaf.Bird.Movement to be set already, as both are dereferenced here. Call it
// after BuildBird.
void BuildBrain(Leaf& leaf) {
  leaf.Brain = &leaf.Root.AddChild("Brain").Add<BirdBrain>({.poetryEffects = BuildPoetryEffects},
                                                           *leaf.View);
  leaf.Bird.Movement->Brain = leaf.Brain;
}

}  // namespace perch
