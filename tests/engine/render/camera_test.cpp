/*
 * Checks that a camera's conversions between world and screen agree with the pixels it paints, and
 * that its view adapts to narrow screens. One test projects a place, finds its colour in the shot,
 * then goes back by point and by ray. The other resizes the screen and compares view sizes.
 */
#include "engine/render/studio.h"
#include "engine/screen.h"

namespace perch {
namespace {

using Cameras = Studio;

TEST_F(Cameras, ConversionsAndRaysAgreeWithWhatIsDrawn) {
  camera.Object().SetLocalPosition({1, 2, 30}).SetLocalEuler({5, 180, 0});
  camera.OrthographicSize = 15;
  camera.MinAspect = 0.9f;
  const Vec3 place{-6, 7, 0};
  Square(place, 2, RED);
  for (const bool orthographic : {false, true}) {
    camera.Orthographic = orthographic;
    const Vec3 screen = camera.WorldToScreenPoint(place);
    EXPECT_GT(screen.x, 32) << "Looking along -z, the world's -x is on the right.";
    EXPECT_THAT(Shoot().GetPixel(screen.x, screen.y), LooksLike(RED));
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), place), 1e-3f);
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.Origin, place)), place), 1e-3f);
  }
}

TEST(CameraView, ANarrowScreenSeesMoreAboveAndBelowInsteadOfLessAtTheSides) {
  App app;
  auto& camera = World::Current().AddScene("Test").Add<Camera>({.minAspect = 9.0f / 16});
  // 540 / 960 is exactly the minimum of 9 / 16. 540 / 1170 is narrower, so the width holds; 768 /
  // 1024 is wider, so the height holds.
  Screen::Resize(540, 960);
  const Vec2 usual = camera.ViewSize(6);
  Screen::Resize(540, 1170);
  EXPECT_NEAR(camera.ViewSize(6).x, usual.x, 1e-4f);
  Screen::Resize(768, 1024);
  EXPECT_NEAR(camera.ViewSize(6).y, usual.y, 1e-4f);
}

}  // namespace
}  // namespace perch
