/*
 * Checks that a Sky colours its material by hour and weather, and that a Moon picks its sprite,
 * place and visibility. Both are driven by hand: SetDay switches between day and night through
 * BirdCore, WeatherUpdated hands in a forecast, and the game then runs for a stretch of time
 * before the result is read. A TestGame has to be built first, since SetDay and World::Current()
 * both work on shared state.
 */
#include "core/time/sky.h"

#include <gtest/gtest.h>

#include "core/bird_core.h"
#include "core/time/day_time_core.h"
#include "core/time/moon.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace perch {
namespace {

void SetDay(bool day) { BirdCore::Get().GetDayTimeCore().DebugSetDayTime(day); }

TEST(Sky, FadesToTheColoursOfTheHourAndTheWeather) {
  TestGame game;
  const MaterialPtr material = Material::Create("Sky");
  const auto marked = [](float mark) { return Sky::SkySettings{Color(mark)}; };
  auto& sky = World::Current().AddScene("Sky").Add<Sky>(
      {marked(1), marked(2), marked(3), marked(4), marked(5), marked(6), 1}, material);

  // Each of the six colours carries its own number in red, so the value read back tells which one
  // was chosen. Neighbouring cases expect different numbers, so none can pass on the colour left
  // by the case before.
  const std::tuple<bool, Icon, float> cases[] = {{true, Icon::Fog, 1},    {true, Icon::Rain, 3},
                                                 {true, Icon::Snow, 4},   {false, Icon::Snow, 6},
                                                 {false, Icon::Sleet, 5}, {false, Icon::Cloudy, 2}};
  for (const auto& [day, icon, mark] : cases) {
    SetDay(day);
    sky.WeatherUpdated({.Currently = {.Icon = icon}});
    game.RunFor(1.1f);
    EXPECT_FLOAT_EQ(material->GetColor("_GradientTopColor").r, mark);
  }
}

class MoonTest : public testing::Test {
protected:
  MoonTest() {
    for (int i = 0; i < 8; ++i) Shapes.push_back(std::make_shared<Sprite>());
    TheMoon = Face.Object().Add<Moon>({.moons = Shapes, .leftLimit = 0, .rightLimit = 10}, Face);
  }

  // Members are built in this order, so Game exists by the time Face's initialiser asks for the
  // current world.
  TestGame Game;
  SpriteRenderer& Face = World::Current().AddScene("Moon").Add<SpriteRenderer>();
  std::vector<SpritePtr> Shapes;
  Ref<Moon> TheMoon;
};

TEST_F(MoonTest, TakesTheShapeAndPlaceOfItsPhase) {
  // The expected shapes fit floor(8 * phase) - 1, held at 0 or above: 0.4375 gives 3.5, then 3, so
  // shape 2, while 0.0625 stays at shape 0.
  const std::pair<float, int> cases[] = {{0.5f, 3}, {0.0625f, 0}, {0.4375f, 2}, {1, 7}};
  for (const auto& [phase, shape] : cases) {
    TheMoon->SetMoonPhase(phase);
    EXPECT_EQ(Face.GetSprite(), Shapes[shape]) << phase;
    EXPECT_FLOAT_EQ(Face.Object().LocalPosition().x, 10 * phase);
  }
}

TEST_F(MoonTest, StaysAsItIsForANewMoonOrAForecastWithNoPhase) {
  // This sets shape 1 at x = 2.5. The later phase of 0.01, the day without a phase and the
  // forecast without days must each leave both alone.
  TheMoon->WeatherUpdated({.Daily = {.Data = {{.MoonPhase = 0.25}}}});
  TheMoon->WeatherUpdated({.Daily = {.Data = {{.MoonPhase = 0.01}}}});
  TheMoon->WeatherUpdated({.Daily = {.Data = {DataPoint()}}});
  TheMoon->WeatherUpdated({});
  EXPECT_EQ(Face.GetSprite(), Shapes[1]);
  EXPECT_FLOAT_EQ(Face.Object().LocalPosition().x, 2.5f);
}

TEST_F(MoonTest, WaitsForTheDarkAndLeavesWithIt) {
  EXPECT_FALSE(Face.Enabled());
  SetDay(false);
  // The moon is still fully clear after 2.9 s of night and opaque by 4.1 s. At daybreak its
  // renderer is still on at 1.4 s and off by 1.6 s.
  Game.RunFor(2.9f);
  EXPECT_EQ(Face.GetColor().a, 0);
  Game.RunFor(1.2f);
  EXPECT_EQ(Face.GetColor().a, 1);

  SetDay(true);
  Game.RunFor(1.4f);
  EXPECT_TRUE(Face.Enabled());
  Game.RunFor(0.2f);
  EXPECT_FALSE(Face.Enabled());
}

TEST_F(MoonTest, TheWeatherLeavesItBe) {
  SetDay(false);
  Game.RunFor(4.1f);
  for (const Icon icon : {Icon::Rain, Icon::Sleet, Icon::Cloudy, Icon::Snow}) {
    TheMoon->WeatherUpdated({.Currently = {.Icon = icon}});
    // This is as long as the moon takes to leave at daybreak, so a departure set off by the
    // weather would show.
    Game.RunFor(1.6f);
    EXPECT_TRUE(Face.Enabled());
    EXPECT_EQ(Face.GetColor().a, 1);
  }
  // Nor does any weather bring it out by day.
  SetDay(true);
  TheMoon->WeatherUpdated({.Currently = {.Icon = Icon::Sleet}});
  TheMoon->WeatherUpdated({.Currently = {.Icon = Icon::ClearDay}});
  Game.RunFor(4.1f);
  EXPECT_FALSE(Face.Enabled());
}

}  // namespace
}  // namespace perch
