#pragma once

#include <gmock/gmock.h>

#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/flow/demo_manager.h"
#include "core/save/save_load.h"
#include "engine/scene/world.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text_label.h"
#include "mind/memory_save_load.h"
#include "playtest/player/player.h"
#include "support/test_game.h"

namespace perch {

// A game whose player has been to both rooms before, and can be taken straight into either.
struct RoomsGame {
  static constexpr int AFTER_THE_DEATH = 18;

  explicit RoomsGame(int age = 6, const TestGame::Options& options = {}) : Game(options) {
    Game.SetAge(age);
    MemorySaveLoad::SetSeenArtGallery(true);
    MemorySaveLoad::SetSeenPoetry(true);
    SaveLoad::SaveNewKey("artgallery", "The Long Log");
    // No longer than the typing box allows.
    SaveLoad::SaveNewKey("bookofpoems", "What We Noticed");
  }

  // A short cut; the playtest goes by the buttons on the branch.
  void Enter(const char* scene) {
    if (!Find<DemoManager>()) World::Current().AddScene("Flow").AddChild("Flow").Add<DemoManager>();
    BirdCore::Get().GetCameraCore().Unload();
    World::Current().LoadOnlyScene(scene);
    Hands.Wait(0.1f);
  }
  // Until the room offers the way back.
  void WaitToBeLetIn() {
    ASSERT_TRUE(Hands.WaitUntil([] { return playtest::Hand::Reach("Back").has_value(); }, 30));
    Hands.Wait(1);
  }
  void ExpectWayBack() {
    ASSERT_TRUE(Hands.Tap("Back"));
    const auto home = [] { return World::Current().FindScene(DemoManager::MAIN_SCENE) != nullptr; };
    EXPECT_TRUE(Hands.WaitUntil(home, 5));
    Hands.Wait(1);
    EXPECT_THAT(Game.Logged.Errors, testing::IsEmpty());
  }
  static std::string Shown(std::string_view label) {
    return RichText::Plain(TestGame::FindElement(label)->Get<TextLabel>()->Text());
  }

  TestGame Game;
  playtest::Player Player;
  playtest::Hand& Hands = Player.Hands;
};

}  // namespace perch
