/*
 * Plays the day after the bird's death, when an egg is found in its place, and checks which
 * touches lift it, what the answers lead to and how it wobbles at rest. SetUp starts the whole
 * game one day past the death day and counts the egg's selections. The tests tap the egg through
 * the camera and answer with Choose, while the last one builds a bare egg in a scene of its own.
 */
#include "body/egg.h"

#include <gtest/gtest.h>

#include "audio/egg_audio.h"
#include "core/save/save_load.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "mind/memory_save_load.h"
#include "playtest/player/hand.h"
#include "speech/dialogue_option.h"
#include "support/test_game.h"

namespace perch {
namespace {

class TheEgg : public testing::Test {
protected:
  void SetUp() override {
    game.SetAge(MemorySaveLoad::GetDeathDay() + 1);
    game.Start();
    game.RunFor(4);
    egg = Find<Egg>();
    ASSERT_TRUE(egg);
    egg->EggSelected.Subscribe(*egg, [this] { ++selections; });
  }
  void TearDown() override { EXPECT_EQ(game.Logged.Errors, std::vector<std::string>{}); }

  Vec2 OnTheEgg() const {
    return Camera::Main()->WorldToScreenPoint(egg->Object().Get<Collider>()->WorldCentre());
  }

  // Waits for options, and taps the one that begins with that word.
  void Choose(std::string_view word) {
    // The search does not stop at a match, so of several fitting options the last one found is
    // tapped. A failed ASSERT leaves Choose only, and the test goes on.
    const DialogueOption* chosen = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
          for (const DialogueOption* option : FindAll<DialogueOption>()) {
            if (option->Choosable() && option->Text().starts_with(word)) chosen = option;
          }
          return chosen != nullptr;
        },
        60));
    game.Tap(chosen->Object().Get<UiRect>()->ScreenRect().Centre());
  }

  TestGame game;
  Ref<Egg> egg;
  int selections = 0;
};

TEST_F(TheEgg, OnlyATouchThatBeginsOnItLiftsItAndNotYetPutsItBack) {
  const Vec3 rest = egg->Object().LocalPosition();
  // The finger lands 200 above the egg, slides onto it and lifts there, which must not count as a
  // selection.
  Input::Press(0, OnTheEgg() + Vec2(0, 200));
  game.Step();
  Input::Move(0, OnTheEgg());
  game.Step();
  Input::Release(0, OnTheEgg());
  game.Step();
  EXPECT_EQ(selections, 0);

  game.Tap(OnTheEgg());
  game.RunFor(3.1f);
  // The egg is already lifted, so a second tap must not select it again.
  game.Tap(OnTheEgg());
  EXPECT_EQ(selections, 1);
  EXPECT_GT(egg->Object().LocalPosition().y, rest.y + 0.3f);

  Choose("Not");
  game.RunFor(20);
  EXPECT_LT(glm::distance(egg->Object().LocalPosition(), rest), 1e-4);
  // Back at rest the egg has to wobble again, and it can be selected anew.
  EXPECT_TRUE(game.RunUntil([&] { return DeltaAngle(0, egg->Object().LocalEuler().z) > 5; }, 3));
  game.Tap(OnTheEgg());
  EXPECT_EQ(selections, 2);
}

TEST_F(TheEgg, StaysPutWhenTouchedThroughThePausePageOrInAPan) {
  game.Tap("Pause");
  game.RunFor(1);
  game.Tap(OnTheEgg());
  EXPECT_EQ(selections, 0);
  game.Tap("PauseMenu_Resume");
  game.RunFor(1);

  game.Tap("Right Arrow");
  // Tapped straight after the arrow, while the view is on its way. The left arrow within reach
  // shows that the pan was completed.
  game.Tap(OnTheEgg());
  game.RunFor(2);
  EXPECT_TRUE(playtest::Hand::Reach("Left Arrow"));
}

TEST_F(TheEgg, AClearYesCracksItAndBeginsANewLife) {
  game.Tap(OnTheEgg());
  Choose("I'm");
  Choose("Yes");
  ASSERT_TRUE(game.RunUntil([] { return TestGame::FindObject("Crack") != nullptr; }));
  ASSERT_TRUE(game.RunUntil([] { return TestGame::FindObject("Bird") != nullptr; }, 60));
  EXPECT_FALSE(MemorySaveLoad::BirdIsDead());
  EXPECT_EQ(SaveLoad::GetOldBirdNames(), std::vector<std::string>{"Pip"});
}

// Turns the egg as it starts, the way a layout that starts after it might.
class Tilter : public Component {
public:
  explicit Tilter(SceneObject& egg) : _egg(egg) {}

private:
  void Start() override { _egg->SetLocalEuler({0, 0, 30}); }

  Ref<SceneObject> _egg;
};

TEST(EggAtRest, WobblesAboutThePoseItHasAtTheEndOfItsFirstFrame) {
  TestGame game;
  SceneObject& nest = World::Current().AddScene("Nest");
  SceneObject& shell = nest.AddChild("Shell");
  shell.Add<Egg>(Egg::Settings{}, nest.Add<EggAudio>());
  // Added after the shell, so that it tilts the shell once the egg has started. An egg that took
  // its resting pose in its own Start would wobble about 0 instead of 30.
  nest.AddChild("Layout").Add<Tilter>(shell);
  float least = 360;
  float most = -360;
  for (float time = 0; time < 3; time += Time::STEP) {
    game.Step();
    least = std::min(least, DeltaAngle(0, shell.LocalEuler().z));
    most = std::max(most, DeltaAngle(0, shell.LocalEuler().z));
  }
  // The swing has to stay within 7 degrees to either side of 30, from the first step on.
  EXPECT_GT(least, 23);
  EXPECT_LT(most, 37);
}

}  // namespace
}  // namespace perch
