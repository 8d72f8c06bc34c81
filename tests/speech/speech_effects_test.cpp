/*
 * Plays lines through the speech view and checks what the bird's face does with them: head
 * effects, beak, eyelids, pupils and blush. The view reaches a face only after Init has been given
 * the bird's talking part and its effects, so one fixture leaves that call to the test and the
 * derived one makes it at once. Most checks run the game past the end of a line, because the face
 * relaxes some time after the words are shown. The base fixture also fails a test that logs an
 * error.
 */
#include "speech/speech_effects.h"

#include "body/bird_talking.h"
#include "body/character_blink.h"
#include "engine/render/sprite_renderer.h"
#include "mind/memory_save_load.h"
#include "scenes/bird/bird.h"
#include "speech/speech_fixture.h"

namespace perch {
namespace {

// A bird in the scene, which the speech view has not been told of yet.
class SpeechAndBirdTest : public SpeechFixture {
protected:
  Bird bird = AddBird(scene, {});
  // Refers into the bird, so it has to be declared after it.
  SpeechEffects& face = *bird.Talking->FaceEffects;
};

// A line that was shown and faded before Init leaves no trace on the face, but one still being
// revealed is picked up on the next step. While the view is disabled, the bold label can still
// fade in without the face reacting. Once it is enabled again, the next fade shows its effect
// without waiting for a step.
TEST_F(SpeechAndBirdTest, TheFaceWaitsForItsBirdAndHearsNothingWhileTheViewIsOff) {
  // As the egg speaks, with no face of its own.
  speech.View.Init(nullptr, nullptr);
  SecondsUntil(speech.View.PlayLine("{From the egg/b}"));
  SecondsUntil(speech.View.FadeLineOut());
  speech.View.Init(bird.Talking, &face);
  game.Step();
  EXPECT_EQ(face.ShownHeadEffect(), HeadEffect::None);

  speech.View.Init(nullptr, nullptr);
  const Promise<> shout = speech.View.PlayLine("{Wait for me/b}");
  game.RunFor(0.3f);
  EXPECT_EQ(face.ShownHeadEffect(), HeadEffect::None);
  speech.View.Init(bird.Talking, &face);
  game.Step();
  EXPECT_EQ(face.ShownHeadEffect(), HeadEffect::ShockLines);
  SecondsUntil(shout);
  game.RunFor(1.3f);
  EXPECT_EQ(face.ShownHeadEffect(), HeadEffect::None);

  speech.View.SetEnabled(false);
  bold.SetText("Not for the view");
  bold.FadeIn(TextSpeed::Normal);
  game.Step();
  EXPECT_EQ(face.ShownHeadEffect(), HeadEffect::None);
  speech.View.SetEnabled(true);
  bold.FadeIn(TextSpeed::Normal);
  EXPECT_EQ(face.ShownHeadEffect(), HeadEffect::ShockLines);
}

class SpeechFaceTest : public SpeechAndBirdTest {
protected:
  SpeechFaceTest() { speech.View.Init(bird.Talking, &face); }

  // How far the lower beak gets from closed during a line.
  float BeakTravel(const Promise<>& line) {
    const SceneObject& beak = *bird.Body->FindChild("beak-lower");
    float widest = 0;
    for (; line.Pending(); game.Step()) {
      widest = std::max(widest, std::abs(DeltaAngle(0, beak.LocalEuler().x)));
    }
    return widest;
  }
};

// The eyes close as soon as the line is played, before a step. The head effect outlasts the line
// by between 1.1 and 1.3 seconds, and the eyes are free again by 2.3. Each case has to end
// relaxed, since the next one starts from the same face.
TEST_F(SpeechFaceTest, TheFaceFollowsALineAndRelaxesAfterIt) {
  struct Case {
    const char* line;
    HeadEffect head;
    bool eyesClosed;
  };
  const Case cases[] = {{"Plain", HeadEffect::None, false},
                        {"{Loud/b}", HeadEffect::ShockLines, false},
                        {"{Wild/sr}", HeadEffect::ShockLinesColour, false},
                        {"{La la/w}", HeadEffect::None, true},
                        {"{Shy/t}", HeadEffect::None, true}};
  for (const Case& c : cases) {
    const Promise<> shown = speech.View.PlayLine(c.line);
    EXPECT_EQ(bird.Eyes->HeldClosed(), c.eyesClosed) << c.line;
    SecondsUntil(shown);
    game.RunFor(1.1f);
    EXPECT_EQ(face.ShownHeadEffect(), c.head) << c.line;
    game.RunFor(0.2f);
    EXPECT_EQ(face.ShownHeadEffect(), HeadEffect::None) << c.line;
    game.RunFor(1);
    EXPECT_FALSE(bird.Eyes->HeldClosed()) << c.line;
  }
}

// The first line's delayed relaxing falls due while the second is still being revealed, and must
// not take away its effect. The promise is optional because it exists only once the callback has
// run.
TEST_F(SpeechFaceTest, ALineThatFollowsAtOnceKeepsItsOwnFace) {
  std::optional<Promise<>> second;
  speech.View.PlayLine("{Hey/b}").Then(
      scene, [&] { second = speech.View.PlayLine("{Hey you up there on the branch, listen/b}"); });
  ASSERT_TRUE(game.RunUntil([&] { return second.has_value(); }));
  game.RunFor(1.3f);
  // The effect has to be seen in the middle of the line; after its end the check would prove less.
  ASSERT_TRUE(second->Pending());
  EXPECT_EQ(face.ShownHeadEffect(), HeadEffect::ShockLines);
}

// A timed reveal keeps the beak within 1 degree of closed. Clearing one after 1 of its 5 seconds
// must also lift that rest, or the following line would be spoken with a still beak.
TEST_F(SpeechFaceTest, TheBeakRestsDuringATimedRevealAndSpeaksAgainIfItIsCancelled) {
  EXPECT_LT(BeakTravel(speech.View.PlayTextOfLength("A poem that is sung", {{0, 1}})), 1);
  speech.View.PlayTextOfLength("Another, cut short", {{0, 5}});
  game.RunFor(1);
  speech.View.ClearUI();
  EXPECT_GT(BeakTravel(speech.View.PlayLine("And I can still talk")), 10);
}

// One day before the death day, shock lines are refused and the exclamation is let through. Once
// the final poem has been seen, the exclamation is refused as well.
TEST_F(SpeechFaceTest, TheLastDayAllowsOnlyTheExclamationUntilTheFinalPoem) {
  MemorySaveLoad::SetAge(MemorySaveLoad::GetDeathDay() - 1);
  face.StartHeadEffect(HeadEffect::ShockLines);
  EXPECT_EQ(face.ShownHeadEffect(), HeadEffect::None);
  face.StartHeadEffect(HeadEffect::Exclamation);
  EXPECT_EQ(face.ShownHeadEffect(), HeadEffect::Exclamation);
  face.StopShocked();
  MemorySaveLoad::SetSeenFinalPoem(true);
  face.StartHeadEffect(HeadEffect::Exclamation);
  EXPECT_EQ(face.ShownHeadEffect(), HeadEffect::None);
}

// Small pupils are the sign of shock here. They must return to exactly full size both when a timed
// shock runs out and when ClearUI stops a bold line partway.
TEST_F(SpeechFaceTest, AShockThatEndsWithoutWordsOrIsCutShortLeavesOrdinaryEyes) {
  const SceneObject& pupil = *bird.Body->FindChild("pupil");
  speech.View.ShockExpression(4);
  game.RunFor(3.9f);
  EXPECT_LT(pupil.LocalScale().x, 0.7f);
  game.RunFor(0.5f);
  EXPECT_FLOAT_EQ(pupil.LocalScale().x, 1);
  // The stare is over, and the open eyes wait for the next opening to blink again.
  for (int step = 0; step < 300 && bird.Eyes->IsOpen(); ++step) game.Step();
  EXPECT_TRUE(bird.Eyes->IsOpen());

  speech.View.PlayLine("{Hey you up there on the branch/b}");
  game.RunFor(0.3f);
  EXPECT_LT(pupil.LocalScale().x, 0.7f);
  speech.View.ClearUI();
  game.RunFor(0.5f);
  EXPECT_FLOAT_EQ(pupil.LocalScale().x, 1);
}

TEST_F(SpeechFaceTest, ASecondBlushStartsTheHoldAgain) {
  face.SetBlushing();
  game.RunFor(4.7f);
  face.SetBlushing();
  face.StopBlushing(false);
  game.RunFor(4.4f);
  EXPECT_EQ(bird.Blush->GetColor().a, 1);
  game.RunFor(0.7f);
  EXPECT_FALSE(bird.Blush->Object().Active());
}

// The 3 seconds let the first line's delayed effects fall due after the bird is gone. Later lines
// must still resolve, though the view was given parts of that bird.
TEST_F(SpeechFaceTest, SpeechOutlivesItsBird) {
  SecondsUntil(speech.View.PlayLine("{Goodbye/s}"));
  bird.Holder->Destroy();
  game.RunFor(3);
  SecondsUntil(speech.View.PlayLine("{Still here/w}"));
  SecondsUntil(speech.View.FadeLineOut());
}

}  // namespace
}  // namespace perch
