/*
 * Draws the scenery without the rest of the main scene and judges the pictures pixel by pixel. The
 * fixture builds the camera, scenery, waterfall and sky; Look then places the camera, steps the
 * game with drawing on and captures the image. One test searches such images for gaps, the other
 * measures how well text would stand out against them.
 */
#include <gtest/gtest.h>

#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/time/day_time_core.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "pond/iris_wipe_blend_shape.h"
#include "scenes/leaf/leaf.h"
#include "services/forecast.h"
#include "support/test_game.h"

namespace perch {
namespace {

// Undoes the sRGB curve, using its power part over the whole range, and weights the channels as
// the eye does. White gives 1.
float Luminance(Color colour) {
  const Vec3 linear = glm::pow((Vec3(colour) + 0.055f) / 1.055f, Vec3(2.4f));
  return glm::dot(linear, Vec3(0.2126f, 0.7152f, 0.0722f));
}

float Contrast(Color a, Color b) {
  // The added 0.05 keeps black from dividing by zero and makes white on black 1.05 / 0.05 = 21,
  // the highest ratio there is. Taking the larger of the ratio and its inverse makes the order of
  // the colours irrelevant.
  const float ratio = (Luminance(a) + 0.05f) / (Luminance(b) + 0.05f);
  return std::max(ratio, 1 / ratio);
}

// The scenery of the main scene alone, drawn small over magenta.
class Scenery : public testing::Test {
protected:
  static constexpr Color VOID{1, 0, 1, 1};

  Scenery() {
    World::Current().AddScene("Scenery", [this](SceneObject& root) {
      Leaf leaf(root);
      for (const auto build : {BuildCamera, BuildScenery, BuildWaterfall, BuildSky}) build(leaf);
      leaf.Kit.ApplySeason();
      Colours = leaf.Kit.Colours();
      _camera = leaf.WorldCamera;
    });
    BirdCore::Get().GetCameraCore().GetIrisWipe().SetState(false);
    // Magenta lies behind everything, so wherever the scenery leaves a gap the captured pixel
    // comes out near VOID.
    Camera::Main()->BackgroundColor = VOID;
  }

  Image Look(float x, Vec3 tilt = {}) {
    _camera->SetPosition({x, 0, stage::CAMERA_DISTANCE}).SetLocalEuler(stage::FACING + tilt);
    Game.Step(true);
    return Game.Get<RenderSystem>().Capture();
  }

  // The lowest contrast of that text against any patch of the area, each about a letter in size.
  float WorstContrast(float screenX, stage::Area area, Color text) {
    constexpr int PATCH = 8;
    const Image image = Look(screenX);
    const Camera& camera = *Camera::Main();
    const glm::ivec2 low(camera.WorldToScreenPoint(stage::At(screenX, {area.left, area.bottom})));
    const glm::ivec2 high(camera.WorldToScreenPoint(stage::At(screenX, {area.right, area.top})));
    float worst = 21;
    // Patches overlap by half, moving 4 pixels at a time, so that a bright spot is not split
    // between neighbours and missed. Each is averaged before it is compared. An area under 8
    // pixels wide or high holds no patch and gives 21.
    for (int y = low.y; y + PATCH <= high.y; y += PATCH / 2) {
      for (int x = low.x; x + PATCH <= high.x; x += PATCH / 2) {
        Color sum(0);
        for (int i = 0; i < PATCH * PATCH; ++i) sum += image.GetPixel(x + i % PATCH, y + i / PATCH);
        worst = std::min(worst, Contrast(sum / static_cast<float>(PATCH * PATCH), text));
      }
    }
    return worst;
  }

  TestGame Game{{.size = {270, 480}, .draws = true}};
  Ref<LeafColourHandler> Colours;

private:
  Ref<SceneObject> _camera;
};

TEST_F(Scenery, NoVoidShowsInAnyWindowShapeAtAnyPointOfAPanOrTilt) {
  for (const glm::ivec2& size : {glm::ivec2(270, 360), glm::ivec2(216, 468)}) {
    Screen::Resize(size.x, size.y);
    for (int stop = -6; stop <= 6; ++stop) {
      for (const float tilt : {-1.0f, 1.0f}) {
        const Image image =
            Look(stage::WATERFALL_X * static_cast<float>(stop) / 6, stage::TILT_LIMITS * tilt);
        int holes = 0;
        for (int i = 0; i < size.x * size.y; ++i) {
          holes += glm::distance(image.GetPixel(i % size.x, i / size.x), VOID) < 0.4f;
        }
        EXPECT_EQ(holes, 0) << size.x << " wide, at stop " << stop << ", tilt " << tilt;
      }
    }
  }
  EXPECT_EQ(Game.Logged.Errors, std::vector<std::string>());
}

TEST_F(Scenery, WordsStandOutInEverySeasonHourAndWeather) {
  const Color pale = Rgb(0xfdf3d8), dark = Rgb(0x35211c);
  for (const bool day : {true, false}) {
    BirdCore::Get().GetDayTimeCore().DebugSetDayTime(day);
    for (const Icon icon : {Icon::ClearDay, Icon::Rain, Icon::Snow}) {
      BirdCore::Get().WeatherUpdated({.Currently = {.Icon = icon}});
      Game.RunFor(5);
      // Words over the weather are dark by day and pale by night, while the other two places keep
      // pale words throughout. 4.5 is the usual contrast asked for body text.
      EXPECT_GE(WorstContrast(stage::WEATHER_X, stage::WEATHER_SPEECH, day ? dark : pale), 4.5f)
          << "day " << day << ", icon " << static_cast<int>(icon);
    }
    for (int season = 0; season < 4; ++season) {
      SCOPED_TRACE(fmt::format("day {}, season {}", day, season));
      Colours->SetColours(static_cast<AgeGroup>(season), false);
      EXPECT_GE(WorstContrast(stage::BRANCH_X, stage::BRANCH_SPEECH, pale), 4.5f);
      EXPECT_GE(WorstContrast(stage::WATERFALL_X, stage::WATERFALL_SPEECH, pale), 4.5f);
    }
  }
}

}  // namespace
}  // namespace perch
