#pragma once

#include <vector>

#include "pond/music_elements_loader.h"
#include "scenes/leaf/leaf.h"

// The pieces of the pond that are made while the game runs.
namespace perch {

class WaterRipples;

namespace pond {

// Degrees by which floating things lean towards the camera, to show more of their tops than true
// perspective would.
inline constexpr float LEAN = 8;
// The turn that lays a drawing on the water.
inline constexpr Vec3 AFLOAT{90 + LEAN, 0, 0};

// What grows there, from assets/data/pond.json.
MusicElementsLoader::Settings Plants(SceneryKit& kit, WaterRipples& ripples);
// A leaf of radius 1 in the xz plane, whose blend shape folds it up along x.
MeshPtr PadMesh();
// A cluster of duckweed, about half a unit across at a scale of 60. One that marks a pad lies on
// top of it, and is of golden beads, which show against the green.
Template Floaty(MaterialPtr material, bool marksPad = false);

// Its lights and splashes.
Template Ripple(SceneryKit& kit);
Template Dot(WaterRipples& ripples, bool special);
Template RisingSeed();
Template LineBurst(bool slow);
void Sparkles(SceneObject& object);
void SoilBurst(SceneObject& object);
void AddWaterfallTouches(SceneObject& parent, Theremin& instrument);

}  // namespace pond
}  // namespace perch
