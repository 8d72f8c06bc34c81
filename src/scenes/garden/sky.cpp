/*
 * Builds the sky as a stack of sprites under the camera, and makes the materials that change
 * between day and night. A DayToNightColourFade drives each material by the names of its shader
 * properties, and the layers are ordered by when they are added. ShownOnlyBy also serves the
 * garden's insects and fireflies.
 */
#include "activities/garden/speech_cloud.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "pond/cloud_scroll.h"
#include "pond/day_to_night_colour_fade.h"
#include "pond/slow_sine_rotate.h"
#include "scenes/garden/grounds.h"

namespace perch::garden {
namespace {

using Fades = std::vector<DayToNightColourFade::FadeSettings>;

SceneObject& AddLayer(SceneObject& sky, const char* sprite, const MaterialPtr& material,
                      Vec2 at = {}) {
  SceneObject& layer = sky.AddChild(sprite, {at, 0});
  // The count already includes the new layer, so the first gets -99 and the sixth -94. Later
  // layers cover earlier ones, and all of them stay behind the land at 0.
  layer.Add<SpriteRenderer>(sprite, material, order::SKY + static_cast<int>(sky.ChildCount()));
  return layer;
}

// Each call makes a new material, so that every bank of clouds has its own night colours. By day
// they all look alike, and at night the grain takes the top colour.
MaterialPtr CloudPaint(SceneObject& sky, uint32_t nightTop, uint32_t nightBottom) {
  const MaterialPtr paint = Material::Create("Cloud");
  sky.Add<DayToNightColourFade>(paint,
                                Fades{{"_GradientTopColor", Rgb(0xfffef6), Rgb(nightTop)},
                                      {"_GradientBottomColor", Rgb(0xd0e0dc), Rgb(nightBottom)},
                                      {"_GrainColor", Rgb(0xffffff), Rgb(nightTop)}});
  return paint;
}

}  // namespace

MaterialPtr ShownOnlyBy(SceneObject& owner, bool day) {
  const MaterialPtr material = Material::Create("Sprite");
  // The flag becomes an alpha of 1 or 0: with day true the tint goes from opaque by day to clear
  // at night, and with false the other way round.
  owner.Add<DayToNightColourFade>(
      material, Fades{{"_TintColour", Color(1, 1, 1, day), Color(1, 1, 1, !day)}});
  return material;
}

// The sky hangs 6 in front of a camera at z -20, so at about -14. It is the low sorting order, not
// the depth, that keeps it behind the land.
void AddSky(SceneObject& camera) {
  // At this distance the drawings have the size that they have in the main scene.
  SceneObject& sky = camera.AddChild("Sky", {0, 0, 6});
  const MaterialPtr air = Material::Create("Sky");
  sky.Add<DayToNightColourFade>(
      air, Fades{{"_GradientTopColor", Rgb(0x72b8c8), Rgb(0x0e1536)},
                 {"_GradientBottomColor", Rgb(0xf4f2cc), Rgb(0x4c6ca0)},
                 {"_GrainColor", Rgb(0xffffff), Rgb(0x5068a0)},
                 {"_SunColor", Rgb(0xffe9a0), Rgb(0xfcf0c4)},
                 {"_HorizonColor", Rgb(0xffe0a8, 0.85f), Rgb(0xe4a8b4, 0.7f)}});
  AddLayer(sky, "garden-sky/sky", air);
  AddLayer(sky, "garden-sky/stars", ShownOnlyBy(sky, false));
  AddLayer(sky, "skies/fair-clouds", CloudPaint(sky, 0x8c8cc0, 0x586ca4), {0, 0.55f})
      .Add<CloudScroll>(0.004f);
  AddLayer(sky, "garden-sky/heaps", CloudPaint(sky, 0x8c90c4, 0x3c5088)).Add<CloudScroll>(0.003f);
  AddLayer(sky, "garden-sky/swifts", ShownOnlyBy(sky, true), {-0.45f, 1.1f})
      .Add<SlowSineRotate>({.moveSpeed = 5, .offset1 = {0, 0, -9}, .offset2 = {0, 0, 9}});
  AddLayer(sky, "garden-sky/cloud", CloudPaint(sky, 0xd4d0e8, 0x8488bc)).Add<SpeechCloud>();
}

}  // namespace perch::garden
