/*
 * Drives a whole bird on its perch through moods, sleep, tears, blinking, speech and gestures, and
 * checks what shows on its bones and in its public state. A test hatches the bird, which builds
 * the scene and steps it once, then pokes one of the bird's parts and lets game time pass. Results
 * are read back as bone angles and scales, counts of live tears, or the poses published to
 * subscribers.
 */
#include "body/bird_talking.h"
#include "body/character_blink.h"
#include "body/perched_bird.h"
#include "body/tear_drop.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "speech/text_effect.h"

namespace perch {
namespace {

using BirdMoods = PerchedBird;

TEST_F(BirdMoods, ThePoseReturnsOnlyWhenYellingAndShynessHaveBothCooledDown) {
  Hatch();
  std::vector<std::string> poses;
  bird.Behaviour->EventCustomPose.Subscribe(
      scene, [&](std::string_view pose, float) { poses.emplace_back(pose); });
  bird.Talking->SentenceStart(TextEffect::Shake, false, false);
  bird.Talking->SentenceStart(TextEffect::Tiny, false, true);
  // Yelling is withdrawn while the shyness of the second sentence still holds. Three seconds later
  // there must be no third pose, and the head must still be turned.
  bird.Behaviour->SetYelling(false);
  game.RunFor(3);
  EXPECT_EQ(poses, (std::vector<std::string>{"YellingAlt", "Shy"}));
  EXPECT_NEAR(Turn("head"), 11, 3);

  // This removes the last reason for a pose, so the third event is the return to Default.
  bird.Talking->SentenceEnded();
  game.RunFor(3);
  EXPECT_EQ(poses.size(), 3);
  EXPECT_EQ(bird.Movement->Pose(), "Default");
}

TEST_F(BirdMoods, OnItsLastDayItDoesNotYellAndBarelySways) {
  Hatch(LAST_DAY);
  bird.Behaviour->SetYelling(true);
  EXPECT_EQ(bird.Movement->Pose(), "Default");
  // RunUntil answers false when its time runs out, so the tail is watched for 20 seconds and must
  // not turn past 2.5 degrees to either side.
  EXPECT_FALSE(game.RunUntil([&] { return std::abs(Turn("tail")) > 2.5f; }, 20));
}

TEST_F(BirdMoods, ItSleepsWithClosedEyesAndWakesWithAStart) {
  Hatch();
  bird.Behaviour->SetSleeping(true);
  // Even a forced opening must lose against sleep.
  bird.Eyes->OpenEyes(true);
  game.RunFor(0.1f);
  EXPECT_FALSE(game.RunUntil([&] { return bird.Eyes->IsOpen() || bird.Walk->Stepping(); }, 20));

  bird.Behaviour->SetSleeping(false);
  game.RunFor(1);
  EXPECT_TRUE(bird.Eyes->IsOpen());
  EXPECT_LT(Bone("pupil").LocalScale().x, 0.7f);
  game.RunFor(2.5f);
  EXPECT_FLOAT_EQ(Bone("pupil").LocalScale().x, 1);
  EXPECT_TRUE(StandsOn(*perch));
  EXPECT_TRUE(game.RunUntil([&] { return bird.Walk->Stepping(); }));
  // Awake, it stays wide-eyed, and blinks again only once its eyes are opened.
  EXPECT_FALSE(game.RunUntil([&] { return !bird.Eyes->IsOpen(); }, 5)) << "It stares.";
  bird.Eyes->OpenEyes(true);
  EXPECT_TRUE(game.RunUntil([&] { return !bird.Eyes->IsOpen(); }, 5)) << "It blinks again.";
}

TEST_F(BirdMoods, OneTearKeepsFallingForAsLongAsItIsSad) {
  Hatch();
  bird.Behaviour->SetSad(true);
  bird.Behaviour->SetSad(false);
  bird.Behaviour->SetSad(true);
  bird.Behaviour->SingleTear();
  // Switching sadness off and on again within one step leaves one sad tear, not two. The other of
  // the two comes from SingleTear and is gone ten seconds later.
  EXPECT_EQ(FindAll<TearDrop>().size(), 2);
  game.RunFor(10);
  EXPECT_EQ(FindAll<TearDrop>().size(), 1);
  bird.Behaviour->SetSad(false);
  game.RunFor(3);
  EXPECT_TRUE(FindAll<TearDrop>().empty());

  // One that goes at the end of this step is not the tear of a new sad spell.
  bird.Behaviour->SetSad(true);
  // No step runs before SetSad is called again, so the dying tear can still be found. Taking it
  // for a live one would leave no tear after the step instead of one.
  FindAll<TearDrop>().front()->Object().Parent()->Destroy();
  bird.Behaviour->SetSad(true);
  game.Step();
  EXPECT_EQ(FindAll<TearDrop>().size(), 1);
}

TEST_F(BirdMoods, ATearWellsUpAtItsPlaceBesideTheEye) {
  Hatch();
  SceneObject& tear = scene.AddChild("Tear");
  SceneObject& drop = tear.AddChild("Drop");
  drop.Add<Animator>(std::vector<Animator::Layer>{});
  const Vec3 offset{0, -0.04f, 0.02f};
  drop.Add<TearDrop>(offset).Init(Bone("head"));
  // The first pass leaves the body in place and the second moves it by 0.3, so a tear that was
  // placed once and then left behind would fail.
  for (const float x : {0.f, 0.3f}) {
    bird.Body->SetPosition(bird.Body->Position() + Vec3(x, 0, 0));
    game.Step();
    EXPECT_LT(glm::distance(tear.Position(), Bone("head").Position() + offset), 1e-5f) << x;
  }
}

TEST_F(BirdMoods, HeldEyesOutlastABlinkAndShyOnesRefuseToOpen) {
  Hatch();
  CharacterBlink& eyes = *bird.Eyes;
  // Waiting for a natural blink makes CloseEyes arrive while the lids are already shut. Neither
  // the end of that blink nor the unforced OpenEyes may undo the hold.
  ASSERT_TRUE(game.RunUntil([&] { return !eyes.IsOpen(); }, 5));
  eyes.CloseEyes();
  eyes.OpenEyes();
  game.RunFor(1);
  EXPECT_FALSE(eyes.IsOpen());
  eyes.ShockedEyes();
  eyes.NormalEyes();
  eyes.OpenEyes();
  game.RunFor(0.5f);
  EXPECT_LT(Bone("pupil").LocalScale().x, 0.7f) << "A stare ends only when forced to.";
  eyes.SetShyEyes(true);
  eyes.OpenEyes(true);
  EXPECT_FALSE(eyes.IsOpen());
  eyes.SetShyEyes(false);
  EXPECT_TRUE(eyes.IsOpen());
}

TEST_F(BirdMoods, TheBeakOpensOnceForEachSpokenSyllable) {
  Hatch();
  struct Case {
    const char* word;
    bool bold;
    int openings;
  };
  // Fantastic opens the beak three times, but only once in bold. Punctuation or a bare tag gives
  // nothing to pronounce, so the promise must come back already resolved.
  for (const auto [word, bold, expected] : {Case{"Hello.", false, 2},
                                            {"Fantastic", false, 3},
                                            {"Fantastic", true, 1},
                                            {"...", false, 0},
                                            {"¿?!。", true, 0},
                                            {"<size=70></size>", false, 0}}) {
    const Promise<> spoken = bird.Talking->WordStart(word, bold, false, false, false, true);
    EXPECT_EQ(spoken.IsResolved(), expected == 0) << word;
    int openings = 0;
    for (bool open = false; spoken.Pending(); game.Step()) {
      const bool now = Turn("beak-lower") > 10;
      // Counts only the step in which the beak passes 10 degrees, so a beak held open over several
      // steps is one opening.
      openings += now && !open;
      open = now;
    }
    EXPECT_EQ(openings, expected) << word;
  }
  const Promise<> cutShort =
      bird.Talking->WordStart("Magnificent", true, false, false, false, true);
  game.RunFor(0.1f);
  // A stopped word leaves its promise pending, so whatever waits for the end of the word does not
  // go on.
  bird.Talking->WordStop();
  game.RunFor(2);
  EXPECT_TRUE(cutShort.Pending());
  EXPECT_NEAR(Turn("beak-lower"), 0, 0.01);
}

TEST_F(BirdMoods, TheTestSwitchSetsItChatteringAtOnce) {
  Hatch();
  // Two thresholds, above 10 degrees for open and below 1 for shut, so that a quiver around one
  // angle cannot pass for speech.
  const auto speaks = [&] { return game.RunUntil([&] { return Turn("beak-lower") > 10; }, 3); };
  const auto pauses = [&] { return game.RunUntil([&] { return Turn("beak-lower") < 1; }, 3); };
  EXPECT_FALSE(speaks());
  bird.Talking->DebugTalking = true;
  for (int word = 0; word < 3; ++word) {
    EXPECT_TRUE(speaks());
    EXPECT_TRUE(pauses());
  }
}

TEST_F(BirdMoods, EveryGestureAndPostureComesAndGoesWithoutAJump) {
  Hatch();
  bird.Behaviour->SetDefaultIdle(true);
  const auto playSmoothly = [&](float seconds) {
    for (float time = 0; time < seconds; time += Time::STEP) {
      const Vec3 before = Bone("beak-tip").Position();
      game.Step();
      // ASSERT_LT returns from the lambda only, so after a jump the test goes on with the next
      // gesture or posture.
      ASSERT_LT(glm::distance(before, Bone("beak-tip").Position()), 0.1f);
    }
  };
  // The names come from the animator's own table, so an entry added there is tested without a
  // change here.
  const Data& table = Assets::GetData("bird/animator");
  for (const Data& gesture : table["gestures"]) {
    SCOPED_TRACE(gesture.Key());
    bird.Movement->SetTrigger(gesture.Key());
    playSmoothly(2.5f);
  }
  for (const Data& posture : table["postures"]) {
    SCOPED_TRACE(posture.Key());
    for (const bool held : {true, false}) {
      bird.Movement->SetBool(posture.Key(), held);
      playSmoothly(1);
    }
  }
  EXPECT_TRUE(Bone("wing").Active());
  EXPECT_FALSE(Bone("spread").Active());
  EXPECT_EQ(Bone("eyes").LocalScale(), Vec3(1));
  // TearDown looks at errors only, so warnings have to be compared here.
  EXPECT_EQ(game.Logged.Warnings, std::vector<std::string>{});
}

}  // namespace
}  // namespace perch
