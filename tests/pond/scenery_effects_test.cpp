/*
 * Checks how the scenery changes with the bird's age, the hour, the passing of time and the
 * window. Most tests put a component into a bare scene, give it a material or child objects, run
 * the game for a set time and read back colours, positions or child counts.
 */
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/time/day_time_core.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/screen.h"
#include "mind/bird_memory.h"
#include "pond/day_to_night_colour_fade.h"
#include "pond/leaf_colour_handler.h"
#include "pond/slow_sine.h"
#include "pond/waterfall_ripples.h"
#include "support/stage_test.h"

namespace perch {
namespace {

using SceneryEffects = StageTest;

TEST_F(SceneryEffects, ColoursAndSeasonalThingsFollowTheBirdsAge) {
  const MaterialPtr bird = Material::Create("Sprite"), leaves = Material::Create("Paint");
  SceneObject& snow = Scene.AddChild("Snow");
  auto& colours = Scene.Add<LeafColourHandler>();
  colours.BirdMats = {bird};
  colours.BirdColours = {{AgeGroup::Youth, Color(0.1f)}, {AgeGroup::Old, Color(0.4f)}};
  colours.ColourableInfo = {
      {leaves, {{AgeGroup::Youth, Color(0.2f)}, {AgeGroup::Old, Color(0.8f)}}}};
  colours.Seasonals = {{snow, {AgeGroup::Old}}};
  const auto look = [&] {
    return std::tuple(bird->GetColor("_TintColour").r, leaves->GetColor("_TopColour").r,
                      snow.Active());
  };

  BirdMemory memory;
  memory.DaysOld = 12;
  colours.Init(memory);
  EXPECT_EQ(look(), std::tuple(0.4f, 0.8f, true));
  // This changes the bird alone, from the Old colour 0.4 to the Youth colour 0.1. The next call
  // moves the leaves on from Old to Youth, 0.8 to 0.2, hides the snow that belongs to Old, and
  // leaves the bird at 0.1.
  colours.SetBirdColour(true);
  EXPECT_EQ(look(), std::tuple(0.1f, 0.8f, true));
  colours.IncrementColourSeason();
  EXPECT_EQ(look(), std::tuple(0.1f, 0.2f, false));
}

TEST_F(SceneryEffects, ASceneOpensInItsHoursColoursAndAFadeTurnsBackFromWhereItIs) {
  DayTimeCore& dayTime = BirdCore::Get().GetDayTimeCore();
  dayTime.DebugSetDayTime(false);
  const MaterialPtr material = Material::Create("Sprite");
  Scene.Add<DayToNightColourFade>(material, std::vector<DayToNightColourFade::FadeSettings>{
                                                {"_TintColour", Color(1), Color(0), 2}});
  const auto after = [&](float seconds) {
    Game.RunFor(seconds);
    return material->GetColor("_TintColour").r;
  };
  EXPECT_EQ(after(0), 0);
  dayTime.DebugSetDayTime(true);
  EXPECT_NEAR(after(1), 0.5f, 0.03f);
  dayTime.DebugSetDayTime(false);
  // Turning back at 0.5 starts a full two-second fade from there to 0, so one second later it is
  // half done, at 0.25. Running back at the old speed would have reached 0 already.
  EXPECT_NEAR(after(1), 0.25f, 0.03f);
}

TEST_F(SceneryEffects, MoversAndRipplesGoOnAfterTheirScreenHasBeenHidden) {
  SceneObject& screen = Scene.AddChild("Screen");
  SceneObject& mover = screen.AddChild("Mover", {5, 0, 0});
  mover.Add<SlowSine>({.moveSpeed = 1, .offset1 = {1, 0, 0}, .offset2 = {-1, 0, 0}});
  SceneObject& pool = screen.AddChild("Pool");
  pool.Add<WaterfallRipples>({.ripple = [](SceneObject& ring) { ring.Add<MeshRenderer>(); },
                              .minTimeBetweenRips = 1,
                              .maxTimeBetweenRips = 1,
                              .rippleSpeed = 1.8f});
  Game.RunFor(0.5f);
  screen.SetActive(false);
  Game.RunFor(3);
  EXPECT_EQ(pool.ChildCount(), 0u);

  screen.SetActive(true);
  Game.RunFor(2.05f);
  // Resting at 5 with an offset of -1, the mover is at the far end of its path, 4.
  EXPECT_NEAR(mover.LocalPosition().x, 4, 0.02f);
  Game.RunFor(1.4f);
  EXPECT_EQ(pool.ChildCount(), 2u);
}

TEST_F(SceneryEffects, TheEdgeTextureKeepsTheShapeOfTheWindow) {
  const Camera& lines = BirdCore::Get().GetCameraCore().GetLinesCamera();
  Screen::Resize(720, 1280);
  // The texture has its own size but the window's proportions: 720 by 1280 is scaled by 0.9, and
  // 640 by 960 below by 1.125.
  EXPECT_EQ(lines.TargetTexture->Size(), Vec2(648, 1152));
  Screen::Resize(640, 960);
  EXPECT_EQ(lines.TargetTexture->Size(), Vec2(720, 1080));
}

}  // namespace
}  // namespace perch
