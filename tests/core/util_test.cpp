/*
 * Checks the small conversion helpers against fixed values, then runs three time-driven components
 * on one object and samples them after half a second and after a whole one.
 */
#include <gtest/gtest.h>

#include "core/camera/object_displayer.h"
#include "core/flow/scene_transitions.h"
#include "core/time/shader_timers.h"
#include "core/util/color_utils.h"
#include "core/util/layer_utils.h"
#include "core/util/math_utils.h"
#include "core/util/url_utils.h"
#include "engine/app.h"
#include "engine/scene/world.h"

namespace perch {
namespace {

TEST(Utilities, ConvertColoursAnglesLayersAndAddresses) {
  EXPECT_EQ(ColorUtils::ToColor("00ffCA"), Rgb(0x00ffca));
  EXPECT_FLOAT_EQ(ColorUtils::ToColor("00D5FF34").a, 52 / 255.f);
  EXPECT_EQ(ColorUtils::ToHex(Rgb(0xff0a00)), "FF0A00");
  EXPECT_FLOAT_EQ(MathUtils::AngleBetweenVectors({0, 0, 1}, {0, 1, 0}), -90);
  // The 5 in x must not count. In y and z alone the points (2,1), (2,2) and (1,1) give 45 degrees;
  // with x included no corner would.
  EXPECT_FLOAT_EQ(MathUtils::AngleBetween({5, 2, 1}, {0, 2, 2}, {0, 1, 1}), 45);
  // 6 is binary 110, whose highest set bit is bit 2. A mask with no bit set gives 31.
  EXPECT_EQ(LayerUtils::ToLayer(6), 2);
  EXPECT_EQ(LayerUtils::ToLayer(0), 31);
  EXPECT_EQ(URLUtils::URLEncodeBytes("a é%"), "a%20%C3%A9%25");
  // The flag encodes the result a second time: a space becomes %20, and its percent sign then
  // becomes %25, giving %2520.
  EXPECT_EQ(URLUtils::URLEncodeBytes("a b%", true), "a%2520b%2525");
}

TEST(Utilities, TheSmallAnimatorsKeepGameTime) {
  App app;
  SceneObject& object = World::Current().AddScene("Room").AddChild("Thing");
  const MaterialPtr material = Material::Create("Sprite");
  object.Add<IncrementTimes>(std::vector{material}, 3.f);
  object.Add<ObjectDisplayer>({.rotation = 40, .speed = 0.5f});
  auto& cover = object.Add<CanvasGroup>(0.f);
  const Promise<> covered = object.Add<LoadingOverlay>(cover).Fade(true);

  app.RunFor(0.5f);
  // DeltaAngle brings the angle into a signed range, so a turn stored as 320 degrees still
  // compares as -40.
  EXPECT_NEAR(DeltaAngle(0, object.LocalEuler().y), -40, 1);
  EXPECT_TRUE(covered.Pending());
  app.RunFor(0.5f);
  EXPECT_NEAR(DeltaAngle(0, object.LocalEuler().y), 40, 1);
  EXPECT_TRUE(covered.IsResolved() && cover.Alpha == 1);
  EXPECT_NEAR(material->GetFloat("_Timer"), 3, 0.01f);
}

}  // namespace
}  // namespace perch
