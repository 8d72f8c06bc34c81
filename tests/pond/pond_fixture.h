#pragma once

#include <gmock/gmock.h>

#include "audio/game_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "mind/memory_save_load.h"
#include "playtest/player/player.h"
#include "pond/lilipad_simple.h"
#include "pond/theremin.h"
#include "screens/game_view_manager.h"
#include "support/test_game.h"

namespace perch {

// The real main scene, with a player who has walked to the waterfall.
struct PondVisit {
  enum class Seed { Waiting, Taken };

  explicit PondVisit(int age, Seed seed = Seed::Waiting, const TestGame::Options& options = {},
                     const std::function<void()>& prepare = {})
      : game(options) {
    game.SetAge(age);
    if (seed == Seed::Taken) MemorySaveLoad::StartedSinging();
    if (prepare) prepare();
    game.Start();
    player.Settle();
    player.GoTo(ScreenPosition::Left);
    pads = FindAll<LilipadSimple>();
  }
  ~PondVisit() { EXPECT_THAT(game.Logged.Errors, testing::IsEmpty()); }

  static Vec2 On(const Component& thing) {
    return playtest::Hand::OnScreen(thing.Object().Position());
  }
  // A point of the waterfall, in fractions of its box in the world.
  static Vec2 OnFalls(float x, float y) {
    const Bounds box = TestGame::FindObject("Playing Area")->Get<Collider>()->WorldBounds();
    return playtest::Hand::OnScreen(box.Min + box.Size() * Vec3(x, y, 1));
  }
  static float Level(const char* parameter) { return GameMixer::Current().GetFloat(parameter); }

  int Count(bool (LilipadSimple::*state)() const) const {
    return std::ranges::count_if(pads, state);
  }
  // The clips that are playing, oldest first, by what follows the prefix in their names.
  std::vector<std::string> Playing(const std::string& prefix) {
    std::vector<std::string> names;
    for (const AudioSource* source : game.Get<AudioSystem>().Playing()) {
      const std::string name = source->Clip()->Name.substr(std::size("Audio"));
      if (name.starts_with(prefix)) names.push_back(name.substr(prefix.size()));
    }
    return names;
  }

  TestGame game;
  playtest::Player player;
  playtest::Hand& hands = player.Hands;
  std::vector<LilipadSimple*> pads;
};

}  // namespace perch
