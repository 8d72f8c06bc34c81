#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/flow/demo_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "playtest/player/player.h"
#include "scenes/modes/modes.h"
#include "screens/game_view_manager.h"
#include "support/test_game.h"

namespace perch {

// A game that has been started in a mode, with someone in front of it. It must log no error.
struct ModeGame : TestGame {
  explicit ModeGame(std::string_view mode, const Options& options = {}) : TestGame(options) {
    StartMode(mode);
    Visitor.EventLine.Subscribe(Visitor, [this](const std::string& key, const std::string& text) {
      const std::string node = key.substr(0, key.rfind('_'));
      if (Nodes.empty() || Nodes.back() != node) Nodes.push_back(node);
      Lines.push_back(text);
    });
    Hands.Wait(3);
  }
  ~ModeGame() { EXPECT_THAT(Logged.Errors, testing::IsEmpty()); }

  static bool In(std::string_view scene) {
    const auto& roots = World::Current().Roots();
    return roots.size() == 2 && roots.back()->Name == scene;
  }
  static ScreenPosition Shown() { return perch::Find<GameViewManager>()->CurrentScreenPos(); }

  // Answers the bird until the condition holds.
  [[nodiscard]] bool TalkUntil(const std::function<bool()>& condition, float seconds = 120) {
    return Hands.WaitUntil([&] { return condition() || (Visitor.Answer() && condition()); },
                           seconds);
  }
  [[nodiscard]] bool Reaches(std::string_view scene, float seconds) {
    return Hands.WaitUntil([&] { return In(scene); }, seconds);
  }
  // Presses the control as soon as it would answer.
  [[nodiscard]] bool Press(std::string_view control) {
    if (!Hands.WaitUntil([&] { return playtest::Hand::Reach(control).has_value(); }, 60)) {
      return false;
    }
    Hands.Wait(0.5f);
    return Hands.Tap(control);
  }
  void TouchBird() { Hands.Tap(playtest::Hand::OnScreen({0, -0.4f, 0})); }

  playtest::Player Visitor;
  playtest::Hand& Hands = Visitor.Hands;
  std::vector<std::string> Nodes;  // Those that were heard, in order.
  std::vector<std::string> Lines;
};

}  // namespace perch
