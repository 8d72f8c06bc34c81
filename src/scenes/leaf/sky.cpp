/*
 * Builds the sky behind the two far screens: its colours, the clouds of a fine day, and the moon
 * with its light on the water. BuildSky makes one sky material, which the Sky component and the
 * sprites of both screens share, so both views change colour together. AddClouds then places each
 * row of FAIR_CLOUDS, and AddMoon builds the moon on the weather screen. Leaf keeps pointers to
 * the Sky and Moon components, and the glows need the second of these while they are being built.
 */
#include "core/time/sky.h"

#include "core/time/moon_glow.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "pond/cloud_scroll.h"
#include "pond/day_to_night_colour_fade.h"
#include "pond/fair_weather_cloud.h"
#include "scenes/leaf/leaf.h"

namespace perch {
namespace {

constexpr int MOON_SHAPES = 12;
constexpr Vec2 CENTRE{stage::PICTURE_WIDTH / 2, stage::PICTURE_HEIGHT / 2};

// Every sky keeps the words over it readable: dark ones by day, and pale ones by night.
Sky::Settings Skies() {
  const Color sun = Rgb(0xfff6c4);
  // Keeps the sun's own colour at alpha 0, so that a blend from day to night fades the sun without
  // darkening it on the way.
  const Color noSun = WithAlpha(sun, 0);
  return {
      .day = {Rgb(0x72b8c8), Rgb(0xf4f2cc), Rgb(0xffffff), sun, Rgb(0xffe0a8, 0.85f)},
      .night = {Rgb(0x0e1536), Rgb(0x5482a4), Rgb(0x5068a0), noSun, Rgb(0xf4b4b0, 0.8f)},
      .dayRain = {Rgb(0x56697c), Rgb(0xb4c4c2), Rgb(0xd2dcdc), noSun, Rgb(0xdce4d8, 0.6f)},
      // A warm sun over the lilac of snow clouds would mix to grey; a cold white one glows.
      .daySnow = {Rgb(0x9eaecb), Rgb(0xf4eeec), Rgb(0xffffff), Rgb(0xfbfaf6, 0.5f),
                  Rgb(0xfcdcd4, 0.6f)},
      .nightRain = {Rgb(0x10182c), Rgb(0x44607c), Rgb(0x485c7c), noSun, Rgb(0x8498ac, 0.5f)},
      .nightSnow = {Rgb(0x1c2448), Rgb(0x60749c), Rgb(0x6878a4), noSun, Rgb(0xb8b4d4, 0.6f)},
  };
}

// The clouds that a fine day has too. The weather brings its own.
struct CloudSheet {
  const char* sprite;
  float screenX;
  Vec2 pixel;
  float scale, speed;
  uint32_t nightTop, nightBottom;
};
constexpr CloudSheet FAIR_CLOUDS[] = {
    {"skies/high-clouds", stage::WEATHER_X, {360, 372}, 1, 0.005f, 0x6c7cb0, 0x34487c},
    {"skies/fair-clouds", stage::WEATHER_X, {360, 734}, 1, 0.003f, 0xa8a4cc, 0x6874a8},
    {"skies/fair-clouds", stage::WATERFALL_X, {380, 276}, 0.55f, 0.006f, 0x6c7cb0, 0x40548c},
};

void AddClouds(Leaf& leaf, const CloudSheet& sheet) {
  // The exact comparison works because the table copies these same constants. Any other screen
  // would fall to the left group.
  SceneObject& group = sheet.screenX == stage::WEATHER_X ? leaf.RightGroup : leaf.LeftGroup;
  SceneObject& object = AddAtPixel(group, "Fair Clouds", sheet.screenX, sheet.pixel, stage::FAR_Z);
  object.SetLocalScale(object.LocalScale() * sheet.scale);

  // One material for each sheet, since the fade below writes that sheet's own night colours into
  // it.
  const MaterialPtr material = Material::Create("Cloud");
  object.Add<SpriteRenderer>(sheet.sprite, material, stage::order::CLOUDS - 1);
  object.Add<CloudScroll>(sheet.speed);
  object.Add<FairWeatherCloud>();
  object.Add<DayToNightColourFade>(
      material, std::vector<DayToNightColourFade::FadeSettings>{
                    {"_GradientTopColor", Rgb(0xffffff), Rgb(sheet.nightTop)},
                    {"_GradientBottomColor", Rgb(0xf0f0dc), Rgb(sheet.nightBottom)},
                    {"_GrainColor", Rgb(0xffffff), Rgb(0x9ca4d0)}});
}

void AddMoon(Leaf& leaf) {
  SceneObject& frame =
      AddAtPixel(leaf.RightGroup, "Night Sky", stage::WEATHER_X, CENTRE, stage::FAR_Z);
  // Turns a picture pixel into an offset within the frame, with y flipped to point up. Pixel {340,
  // 250} is {-20, -390} from the centre, which gives about {-0.07, 1.35}. It divides by the scale
  // of z = 0, though the frame stands at FAR_Z.
  const auto local = [](Vec2 pixel) {
    return Vec3((pixel - CENTRE) * Vec2(1, -1) / stage::PIXELS_PER_UNIT, 0);
  };
  const Vec3 highLeft = local({340, 250});
  const Vec3 lowRight = local({590, 340});
  Moon::Settings settings{.leftLimit = highLeft.x,
                          .rightLimit = lowRight.x,
                          .upperLimit = highLeft.y,
                          .lowerLimit = lowRight.y};
  // The pictures count from 01 but the list from 0, so "moon/phase-01" is moons[0].
  for (int shape = 1; shape <= MOON_SHAPES; ++shape) {
    settings.moons.push_back(Assets::GetSprite(fmt::format("moon/phase-{:02}", shape)));
  }

  SceneObject& moon = frame.AddChild("Moon");
  auto& face = moon.Add<SpriteRenderer>(SpritePtr(), nullptr, stage::order::MOON + 1);
  leaf.Moon = &moon.Add<Moon>(std::move(settings), face);

  const auto addGlow = [&](SceneObject& object, const char* sprite, int order,
                           MoonGlow::Settings glow) {
    object.Add<SpriteRenderer>(sprite, Material::Stock("Unlit/Transparent"), order);
    // Reads leaf.Moon, so no glow can be added before the line that sets it.
    object.Add<MoonGlow>(glow, *leaf.Moon);
  };
  addGlow(moon.AddChild("Halo"), "moon/halo", stage::order::MOON, {.shimmer = 0.15f});
  const Vec3 shore = local({0, 966});
  // The paths hang from the frame, not from the moon as the halo does, so they stay at the shore
  // while it moves. Their second settings lie half a turn apart.
  addGlow(frame.AddChild("Path", shore), "moon/path-a", stage::order::HILLS + 1, {0.6f, 0});
  addGlow(frame.AddChild("Path", shore), "moon/path-b", stage::order::HILLS + 1, {0.6f, PI});
}

}  // namespace

void BuildSky(Leaf& leaf) {
  const MaterialPtr sky = Material::Create("Sky");
  leaf.Sky = &leaf.Root.AddChild("Sky").Add<Sky>(Skies(), sky);

  AddAtPixel(leaf.RightGroup, "Sky", stage::WEATHER_X, CENTRE, stage::FAR_Z)
      .Add<SpriteRenderer>("skies/sky", sky, stage::order::SKY);
  AddAtPixel(leaf.LeftGroup, "Sky", stage::WATERFALL_X, CENTRE, stage::FAR_Z)
      .Add<SpriteRenderer>("skies/gap", sky, stage::order::SKY);
  for (const CloudSheet& sheet : FAIR_CLOUDS) AddClouds(leaf, sheet);
  AddMoon(leaf);
}

}  // namespace perch
