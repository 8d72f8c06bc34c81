/*
 * Reads a small layout and checks which platform's entry is used as the window's width over height
 * changes, and what fills in where that platform has no entry.
 */
#include <gtest/gtest.h>

#include "engine/assets/data.h"
#include "engine/screen.h"
#include "screens/custom_layout_config.h"
#include "support/test_game.h"

namespace perch {
namespace {

TEST(CustomLayout, TheShapeOfTheScreenPicksTheEntryWhichBuildsOnThePhones) {
  TestGame game;
  const auto config = CustomLayoutConfig::Read(Data::Parse(R"({
    "IphoneMin": 0.5, "IphoneMax": 0.625,
    "Elements": {"Sun": {"Phone": {"Position": [1, 0, 0]}, "IphoneX": {"Position": [2, 0, 0]}}},
    "BirdLayouts": {"Phone": {"Position": [7, 0, 0], "Scale": 1}, "Tablet": {"Scale": 3}}})"));
  // At a height of 1000 the widths are ratios in thousandths. Both bounds, 0.5 and 0.625, still
  // count as Phone. A tablet has no Sun here and takes the Phone's x of 1; its bird has its own
  // scale of 3 but keeps the Phone's position of 7.
  const std::tuple<int, Platform, float, float> cases[] = {{499, Platform::IphoneX, 2, 1},
                                                           {500, Platform::Phone, 1, 1},
                                                           {625, Platform::Phone, 1, 1},
                                                           {626, Platform::Tablet, 1, 3}};
  for (const auto& [width, platform, sunX, birdScale] : cases) {
    Screen::Resize(width, 1000);
    EXPECT_EQ(config.GetPlatform(), platform);
    EXPECT_EQ(config.GetPosition("Sun").x, sunX);
    const BirdLayout& bird = *config.GetBirdLayoutForCurrentPlatform(config.BirdLayouts);
    EXPECT_EQ(Vec2(bird.Position.x, bird.Scale.y), Vec2(7, birdScale));
  }
  EXPECT_FALSE(config.HasElement("Moon"));
  EXPECT_EQ(config.GetFeetScaleForCurrentPlatform(config.LeftFeetScale), nullptr);
}

}  // namespace
}  // namespace perch
