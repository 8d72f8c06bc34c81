/*
 * Builds the rain, snow, cloud sheets and stars of the weather screen and hands them to the
 * WeatherSystem. Each of the four has a function that makes its sprites or particles under
 * leaf.RightGroup, then adds the service that runs them to one shared "Weather" object. The
 * visible parts start switched off, stopped or transparent, and wait for their service.
 * BuildWeather adds the WeatherSystem last, because it takes references to the other four.
 */
#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "pond/cloud_scroll.h"
#include "scenes/leaf/leaf.h"
#include "services/clouds.h"
#include "services/rain_storm.h"
#include "services/snow.h"
#include "services/stars.h"
#include "services/weather_system.h"

namespace perch {
namespace {

// An object in the middle of the weather screen. Its units are those of the branch, at any depth.
SceneObject& AddFrame(Leaf& leaf, std::string name, float z) {
  return AddAtPixel(leaf.RightGroup, std::move(name), stage::WEATHER_X,
                    {stage::PICTURE_WIDTH / 2, stage::PICTURE_HEIGHT / 2}, z);
}

RainStorm& AddRain(Leaf& leaf, SceneObject& weather) {
  // The drops start at 2.9, above the picture's top edge at about 2.2. Even the slowest, at 2.6
  // for 2.2 seconds, fall some 5.7 units and so pass the bottom edge at -2.2 before they end; that
  // is why their alpha can stay at 1. A shorter life or a lower speed would make drops vanish in
  // view.
  auto& drops = AddFrame(leaf, "Rain", 0)
                    .AddChild("Drops", {0.3f, 2.9f, 0})
                    .Add<ParticleSystem>({
                        .sprites = {"weather/drop"},
                        .sortingOrder = stage::order::RAIN,
                        .playOnAwake = false,
                        .prewarm = true,
                        .resumes = true,
                        .box = {4.2f, 0, 0},
                        .lifetime = 2.2f,
                        .direction = {-0.14f, -1, 0},
                        .speed = {2.6f, 3.8f},
                        .size = {0.12f, 0.26f},
                        .alignToVelocity = true,
                        .colours = {Rgb(0xeaf6f6, 0.75f), Rgb(0xd2e8ec, 0.5f)},
                        .alphaOverLife = {1},
                    });
  // The limits of 3 and -3 lie well outside the picture, whose half width is 1.25, which leaves
  // room for a cloud to pass out of sight.
  RainStorm::Settings settings{.material = Material::Create("Cloud"),
                               .sortingOrder = stage::order::CLOUDS + 10,
                               .stripSprite = Assets::GetSprite("weather/ceiling"),
                               .cloudStripPositions = {{0, 1.85f, 0}, {0.12f, 2.35f, 0}},
                               .startPositions = {{-1.2f, 1.62f, 0},
                                                  {0.7f, 1.55f, 0},
                                                  {2.4f, 1.4f, 0},
                                                  {-0.3f, 1.3f, 0},
                                                  {1.4f, 1.1f, 0},
                                                  {-1.3f, 1.05f, 0}},
                               .heightRange = {1.05f, 1.6f},
                               .rightMax = 3,
                               .leftMax = -3,
                               .moveSpeedRange = {70, 110},
                               .parentOffscreenPos = 2.4f,
                               .daySettings = {Rgb(0xa9b8c2), Rgb(0x4c5e74), Rgb(0xd2dcdc)},
                               .nightSettings = {Rgb(0x56668e), Rgb(0x1a2440), Rgb(0x7080a8)}};
  for (const char* picture : {"storm-a", "storm-b", "storm-c", "storm-d"}) {
    settings.cloudSprites.push_back(Assets::GetSprite(fmt::format("weather/{}", picture)));
  }
  // The bank starts at the height given as parentOffscreenPos, 2.4, so change the two together.
  SceneObject& bank = AddFrame(leaf, "Storm", stage::FAR_Z).AddChild("Bank", {0, 2.4f, 0});
  return weather.Add<RainStorm>(std::move(settings), drops, bank);
}

Snow& AddSnow(Leaf& leaf, SceneObject& weather) {
  // The slowest flakes, at 0.42 for 8 seconds, fall only about 3.4 units and end in mid-picture,
  // so the alpha drops to 0 at the end of life to hide that. The dot is listed three times to make
  // the large flake the rarer picture.
  return weather.Add<Snow>(
      AddFrame(leaf, "Snow", 0)
          .AddChild("Flakes", {0.2f, 2.85f, 0})
          .Add<ParticleSystem>({
              .sprites = {"weather/dot", "weather/dot", "weather/dot", "weather/flake"},
              .sortingOrder = stage::order::RAIN,
              .playOnAwake = false,
              .prewarm = true,
              .resumes = true,
              .maxParticles = 1200,
              .box = {5, 0, 0},
              .lifetime = 8,
              .direction = {-0.1f, -1, 0},
              .speed = {0.42f, 0.78f},
              .sway = {0.07f, 0, 0},
              .swayRate = {0.15f, 0.45f},
              .size = {0.014f, 0.052f},
              .spin = {-50, 50},
              .colours = {Rgb(0xffffff), Rgb(0xffffff, 0.65f)},
              .alphaOverLife = {1, 1, 1, 1, 1, 1, 0},
          }));
}

Clouds& AddClouds(Leaf& leaf, SceneObject& weather) {
  struct Layer {
    const char* sprite;
    float y;
    float speed;
    int order;
    CloudSettings day, night;
  };
  const CloudSettings farByDay{Rgb(0xdcefec), Rgb(0xa2ced4), Rgb(0xffffff)};
  const CloudSettings farByNight{Rgb(0x4a5c94), Rgb(0x2c4074), Rgb(0x7080b4)};
  // The two far sheets sort just behind the moon, so it shows in front of them. The middle one
  // lies over the moon, and also over the fair clouds, which sit one step below CLOUDS.
  const Layer layers[] = {
      {"weather/sheet-high", 1.85f, 0.0018f, stage::order::MOON - 1, farByDay, farByNight},
      {"weather/sheet-low", 1.2f, 0.0026f, stage::order::MOON - 1, farByDay, farByNight},
      {"weather/sheet-middle",
       0.92f,
       0.004f,
       stage::order::CLOUDS,
       {Rgb(0xffffff), Rgb(0xd8e8dc), Rgb(0xffffff)},
       {Rgb(0xb4b8d4), Rgb(0x4c6498), Rgb(0xd0d2e4)}}};

  SceneObject& parent = AddFrame(leaf, "Cloud Sheets", stage::FAR_Z).SetActive(false);
  Clouds::Settings settings;
  for (const Layer& layer : layers) {
    const MaterialPtr material = Material::Create("Cloud");
    // Starts fully transparent, so that a sheet does not flash up at full strength when its parent
    // is switched on. Each sheet has a material of its own, because Clouds receives separate day
    // and night colours for each.
    material->SetColor("_Color", {1, 1, 1, 0});
    SceneObject& sheet = parent.AddChild("Sheet", {0, layer.y, 0});
    sheet.Add<SpriteRenderer>(layer.sprite, material, layer.order);
    sheet.Add<CloudScroll>(layer.speed);
    settings.sheets.push_back({material, layer.day, layer.night});
  }
  return weather.Add<Clouds>(std::move(settings), parent);
}

Stars& AddStars(Leaf& leaf, SceneObject& weather) {
  SceneObject& sky = AddFrame(leaf, "Stars", stage::FAR_Z);
  const auto scatter = [&](const char* sprite, float count, ParticleSystem::Between size,
                           Color colour, float lowest) -> Stars::ParticleData {
    constexpr float LIFE = 24;
    constexpr float HIGHEST = 2.75f;
    const MaterialPtr material = Material::Create("Starlight");
    // A star lives 24 seconds, so a rate of count / LIFE keeps about `count` of them alive: 130
    // stars need some 5.4 new ones a second. Prewarming fills the sky at once, where it would
    // otherwise take a whole lifetime.
    const ParticleSystem::Settings settings{
        .sprites = {sprite},
        .material = material,
        .sortingOrder = stage::order::STARS,
        .playOnAwake = false,
        .prewarm = true,
        .resumes = true,
        .worldSpace = false,
        .rate = count / LIFE,
        .box = {3.5f, HIGHEST - lowest, 0},
        .lifetime = LIFE,
        .swayRate = {0.15f, 0.6f},
        .size = size,
        .colours = {colour, colour, WithAlpha(colour, 0.55f)},
        .twinkle = 0.5f,
    };
    // The box is centred halfway between its limits. A lowest of -0.3 gives a centre of 1.225 and
    // a height of 3.05, which spans -0.3 to 2.75.
    SceneObject& object = sky.AddChild("Scatter", {0, (lowest + HIGHEST) / 2, 0});
    return {object.SetActive(false).Add<ParticleSystem>(settings), material};
  };
  // Only the first scatter reaches below 0.7, so the stars thin out towards the horizon. Each
  // scatter has its own material, returned beside its particles for Stars to use.
  return weather.Add<Stars>(
      std::vector{scatter("weather/dot", 130, {0.006f, 0.015f}, Rgb(0xf4f4ff), -0.3f),
                  scatter("weather/dot", 190, {0.005f, 0.013f}, Rgb(0xf4f4ff), 0.7f),
                  scatter("weather/star", 20, {0.05f, 0.11f}, Rgb(0xfff2b8), 0.7f)});
}

}  // namespace

void BuildWeather(Leaf& leaf) {
  SceneObject& weather = leaf.Root.AddChild("Weather");
  RainStorm& rain = AddRain(leaf, weather);
  Snow& snow = AddSnow(leaf, weather);
  Clouds& clouds = AddClouds(leaf, weather);
  // AddStars runs as an argument, so the stars too are in place before the WeatherSystem is made.
  weather.Add<WeatherSystem>(rain, snow, clouds, AddStars(leaf, weather));
}

}  // namespace perch
