/*
 * Grows a fruit through the save data, pulls it off with a finger and holds it to the bird's beak
 * until it is gone, once on each of two screens. The age, the trailer mode and the fruit have to
 * be set before Start.
 */
#include <gtest/gtest.h>

#include "body/fruit.h"
#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "screens/game_view_manager.h"
#include "support/test_game.h"

namespace perch {
namespace {

Vec2 OnScreen(const SceneObject& object) {
  return Camera::Main()->WorldToScreenPoint(object.Position());
}

TEST(Feeding, AFruitIsPulledOffAndEatenBiteByBiteOnBothScreens) {
  for (const auto& [screen, spot] :
       {std::pair(ScreenPosition::Default, 1), std::pair(ScreenPosition::Right, 4)}) {
    SCOPED_TRACE(spot);
    TestGame game;
    game.SetAge(5);
    // The bird is then free at once, with no greeting to sit through.
    BirdCore::Get().TrailerMode = true;
    SaveLoad::SetFruitGrown(0, spot);
    game.Start();
    game.RunFor(2);
    if (screen != ScreenPosition::Default) Find<GameViewManager>()->Move(screen);
    game.RunFor(4);

    const Ref<Fruit> fruit = Find<Fruit>();
    ASSERT_TRUE(fruit);
    Input::Press(0, OnScreen(fruit->Object()));
    game.Step();
    Input::Move(0, OnScreen(fruit->Object()) + Vec2(0, 90));
    game.RunFor(0.1f);
    ASSERT_EQ(fruit->State(), Fruit::FruitState::InHand);

    std::vector<size_t> looks;
    EXPECT_TRUE(game.RunUntil([&] {
      // The Ref turns false once the fruit has been destroyed, which ends the wait.
      if (!fruit) return true;
      Input::Move(0, OnScreen(*TestGame::FindObject("beak-tip")));
      const SceneObject* look = TestGame::FindObject("Look");
      // Noted only when it differs from the last one, so a look that lasts many steps counts once
      // and the list reads 0, 1, 2.
      if (look && (looks.empty() || looks.back() != look->SiblingIndex())) {
        looks.push_back(look->SiblingIndex());
      }
      return false;
    }));
    EXPECT_EQ(looks, (std::vector<size_t>{0, 1, 2}));
    EXPECT_TRUE(SaveLoad::GetPlantedFruits().empty());
    EXPECT_EQ(game.Logged.Errors, std::vector<std::string>());
  }
}

}  // namespace
}  // namespace perch
