/*
 * Rubs a finger over the bird's belly and checks the dance, the sparkles, the eyes and the beak,
 * and also the cases in which no tickle may come. SetUp leaves finger 0 pressed on the belly, so a
 * test begins in the middle of a touch. Rub then swings that finger while the game steps.
 */
#include "body/bird_tickler.h"

#include "body/character_blink.h"
#include "body/perched_bird.h"
#include "engine/input/input.h"

namespace perch {
namespace {

class Tickling : public PerchedBird {
protected:
  void SetUp() override {
    Hatch();
    bird.Tickler->EventSparklesTriggered.Subscribe(scene,
                                                   [this] { sparkles.push_back(Time::Now()); });
    // Taken once in screen space, so the finger does not follow the bird when it moves.
    belly = camera->WorldToScreenPoint(Bone("spine").Position() + Vec3(0, 0.1f, 0));
    Input::Press(0, belly);
  }

  // The finger is reported once in so many steps, as it is on a slow machine.
  void Rub(float seconds, int stepsToAReport = 1) {
    for (const float end = Time::Now() + seconds; Time::Now() < end; game.Step()) {
      // The continue still runs the loop's game step, so only the report of the finger is left
      // out.
      if (Time::FrameCount() % stepsToAReport != 0) continue;
      Input::Move(0, belly + Vec2(40 * std::sin(Time::Now() * 14), 0));
    }
  }

  Vec2 belly;
  std::vector<float> sparkles;
};

TEST_F(Tickling, RubbingMakesItDanceAndSparkleUntilTheFingerLifts) {
  Rub(12, 3);
  EXPECT_EQ(bird.Movement->TickleDanceStrength(), 1);
  EXPECT_FALSE(bird.Eyes->IsOpen());
  EXPECT_GT(Turn("beak-lower"), 10);
  EXPECT_TRUE(TestGame::FindObject("Down"));
  ASSERT_EQ(sparkles.size(), 2);
  EXPECT_GE(sparkles[1] - sparkles[0], BirdTickler::SPARKLE_COOLDOWN);

  Input::Release(0, belly);
  game.RunFor(0.3f);
  EXPECT_FALSE(bird.Eyes->HeldClosed());
  game.RunFor(5);
  EXPECT_EQ(bird.Movement->TickleDanceStrength(), 0);
  EXPECT_NEAR(Turn("beak-lower"), 0, 0.01);
  EXPECT_FALSE(TestGame::FindObject("Down") || TestGame::FindObject("Sparkles"));
}

TEST_F(Tickling, ARestingFingerTouchesButDoesNotTickle) {
  game.RunFor(10);
  EXPECT_TRUE(bird.Tickler->TouchingBird());
  EXPECT_FALSE(bird.Movement->Tickled());
  EXPECT_TRUE(sparkles.empty());
  // The finger is still down here and has only moved off the bird.
  Input::Move(0, {20, 900});
  game.Step();
  EXPECT_FALSE(bird.Tickler->TouchingBird());
}

TEST_F(Tickling, ASadBirdDancesOnlyOnceItIsAllowedTo) {
  bird.Behaviour->SetSad(true);
  Rub(1);
  EXPECT_FALSE(bird.Movement->Tickled());
  bird.Behaviour->SetOverrideUniqueAnim(true);
  bird.Tickler->SetFastTickle(true);
  Rub(1.3f);
  EXPECT_TRUE(bird.Movement->Tickled());
  EXPECT_EQ(sparkles.size(), 1);
}

TEST_F(Tickling, ASlightTickleIsReportedOnlyWhenItIsWanted) {
  int slight = 0;
  bird.Tickler->EventSlightTickle.Subscribe(scene, [&] { ++slight; });
  Rub(1);
  EXPECT_EQ(slight, 0);
  // Switched on between two rubs of the same touch, so the finger need not be lifted for the wish
  // to count.
  bird.Tickler->TryingForTinyTickle = true;
  Rub(0.2f);
  EXPECT_GT(slight, 0);
}

}  // namespace
}  // namespace perch
