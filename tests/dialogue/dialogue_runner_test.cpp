/*
 * Runs small dialogue scripts through the real runner and checks which lines appear, when they
 * appear and how the returned promise settles. The fixture records the text and time of each shown
 * line; Start loads a script as a new node and begins it, and Finish advances the game until the
 * promise settles. Some tests go past the runner and drive DialogueSceneDisplay directly, to make
 * lines, options and clears overlap. The CommandProcessor tests at the end cover how a command's
 * words are read, mostly without a running game.
 */
#include "dialogue/dialogue_runner.h"

#include <gmock/gmock.h>

#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "dialogue/command_processor.h"
#include "dialogue/dialogue_scene_display.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "mirl/dialogue.h"
#include "speech/bird_dialogue.h"
#include "speech/dialogue_option.h"
#include "speech/dialogue_options.h"
#include "support/test_game.h"

namespace perch {
namespace {

using testing::ElementsAre;

// The real runner and speech view, in a scene with no bird.
class DialogueRunnerTest : public testing::Test, public Owner {
protected:
  // The subscription is owned by the fixture. Both lists grow together, so times[i] is the moment
  // at which lines[i] was shown.
  DialogueRunnerTest() {
    Find<DialogueSceneDisplay>()->EventLineShown.Subscribe(*this, [this](auto&, auto& text) {
      lines.push_back(text);
      times.push_back(Time::Now());
    });
    Find<BirdDialogue>()->Init(nullptr, nullptr);
  }

  // Each call makes a new title, Test1, then Test2, so a test can start several nodes without a
  // clash. The error text expected further down relies on the first being Test1.
  Promise<> Start(const std::string& source) {
    const mirl::Loader::NodeInfo node{fmt::format("Test{}", ++nodes), source};
    runner.Dialogue().LoadNodes({&node, 1}, "test");
    return runner.StartDialogue(node.title);
  }

  // False means either that the promise was rejected or that it was still pending at the limit of
  // 120, so a test that expects a failure also checks the reason.
  bool Finish(const Promise<>& promise) {
    return game.RunUntil([&] { return !promise.Pending(); }, 120) && promise.IsResolved();
  }

  TestGame game;
  DialogueRunner& runner = *BirdCore::Get().GetDialogueRunner().Value();
  std::vector<std::string> lines;
  std::vector<float> times;
  int nodes = 0;
};

TEST_F(DialogueRunnerTest, ALineGetsItsTimeUnlessSomethingFollowsAtOnce) {
  // All the lines have the same text, so their reveal and fade take equally long and cancel out
  // when the bare gap is subtracted. What remains is the pause: none before the unknown command,
  // about 1.75 s before another line, 1.5 s before the blush. An explicit wait of 4 replaces the
  // line's own time and isn't added to it.
  ASSERT_TRUE(Finish(Start("Aa\n<<nothing>>\nAa\nAa\n<<wait 4>>\nAa\n<<blush>>\nAa")));
  ASSERT_EQ(times.size(), 5u);
  // The first line takes only its reveal, and the fade that makes way for the second.
  const float bare = times[1] - times[0];
  EXPECT_NEAR(times[3] - times[2] - bare, 4, 0.05);
  EXPECT_NEAR(times[4] - times[3] - bare, 1.5, 0.05);
  EXPECT_NEAR(times[2] - times[1] - bare, 1.75, 0.3);
  EXPECT_FALSE(runner.DialogueRunning);
}

TEST_F(DialogueRunnerTest, AnswersByMarkerAndByTypingChooseTheirOwnBranch) {
  const Promise<> talk = Start(
      "-> [say nothing 1]\n  Silence\n-> Speak\n  Wrong\nNext\n-> Speak\n  Wrong\n-> [auto]\n  "
      "Auto\nName?\n-> {type:name}\nHello [name]");
  // The first four lines need no input: the silent answer and the [auto] one choose themselves.
  // The script then stops at the typed answer.
  ASSERT_TRUE(game.RunUntil([&] { return lines.size() == 4; }));
  game.RunFor(3);
  Input::TypeText("Zoë");
  // The step lets the typed text arrive before Return confirms it.
  game.Step();
  Input::PressKey(Key::Return);
  ASSERT_TRUE(Finish(talk));
  EXPECT_THAT(lines, ElementsAre("Silence", "Next", "Auto", "Name?", "Hello Zoë"));
}

TEST_F(DialogueRunnerTest, APauseHoldsTheNextStepButNotTheEnd) {
  const Promise<> talk = Start("<<wait 1>>\nAa\n<<wait 1>>");
  runner.SetPauseAtLineEnd(true);
  // The first wait is already under way when the pause is set. Ten seconds are far more than it
  // needs, so only the pause can be keeping the line back.
  game.RunFor(10);
  EXPECT_TRUE(lines.empty() && talk.Pending() && runner.DialogueRunning);
  runner.SetPauseAtLineEnd(false);
  ASSERT_TRUE(game.RunUntil([&] { return game.Logged.Contains("Run complete."); }));
  // The node's last step has been taken, so nothing holds its end.
  runner.SetPauseAtLineEnd(true);
  EXPECT_TRUE(Finish(talk));
  EXPECT_FALSE(runner.DialogueRunning);
  EXPECT_THAT(lines, ElementsAre("Aa"));
}

TEST_F(DialogueRunnerTest, AResetRejectsANodeEvenAfterALineSetBesideItEnded) {
  const Promise<> talk = Start("<<wait 5>>\nAa");
  const Promise<> words = runner.RunSomeBirdDialogue({{"Bb"}, "Words"});
  // The words end while the node is still in its wait of 5, and that turns DialogueRunning off
  // although the node's promise is pending. A reset that went by the flag alone would leave the
  // promise unsettled for good.
  ASSERT_TRUE(Finish(words));
  ASSERT_FALSE(runner.DialogueRunning);
  ASSERT_TRUE(talk.Pending());
  runner.ResetAndClear();
  EXPECT_EQ(talk.Reason(), DialogueRunner::FORCE_QUIT);
}

TEST_F(DialogueRunnerTest, AFailureAndAResetBothRejectAndLeaveTheRunnerReady) {
  const Promise<> failing = Start("Aa\n<<set $x to true + null>>");
  EXPECT_FALSE(Finish(failing));
  // Adding null to a boolean fails when the command runs, after the first line has been shown,
  // which is why lines ends up holding "Aa".
  EXPECT_EQ(failing.Reason(), "Cannot add types Bool and Null. (in file test, node Test1, line 2)");
  EXPECT_FALSE(runner.DialogueRunning);
  EXPECT_FALSE(game.Logged.Errors.empty());

  const Promise<> stopped = Start("-> One\n  Wrong\n-> [say nothing 2]\n  Wrong");
  // One second is short of the silence of 2, so the reset comes while the options are still open.
  // The 5 s run below outlasts that silence, and the new question must still be pending: the old
  // timer may not answer it.
  game.RunFor(1);
  runner.ResetAndClear();
  EXPECT_EQ(stopped.Reason(), DialogueRunner::FORCE_QUIT);
  const Promise<bool> question = runner.RunDialogueOptions({{"Yes"}, "A"}, {{"No"}, "B"});
  game.RunFor(5);
  ASSERT_TRUE(question.Pending());
  // Index 1 is the second answer, "No", and so the promise yields false.
  Find<DialogueOptions>()->HandleOptionSelected(1);
  game.RunFor(1);
  EXPECT_FALSE(question.Value());
  EXPECT_THAT(lines, ElementsAre("Aa"));
}

TEST_F(DialogueRunnerTest, AChoiceOvertakesASilenceThatWaitsForTheLine) {
  DialogueSceneDisplay& display = *Find<DialogueSceneDisplay>();
  std::vector<int> chosen;
  display.RunOptions(
      {.optionKeys = {"Test_1", "Test_2"}, .options = {"[say nothing 0.1]", "Speak"}},
      [&](int index) { chosen.push_back(index); });
  std::string longLine;
  // Sixty words make 300 characters, enough for the line to be still appearing after 1.5 s, when
  // the silence of 0.1 has long run out.
  for (int word = 0; word < 60; ++word) longLine += "word ";
  display.RunLine({"Test_0", longLine}, LineEnd::Keep);
  game.RunFor(1.5f);
  EXPECT_TRUE(game.Logged.Contains("waiting for line to complete..."));
  EXPECT_THAT(chosen, ElementsAre());

  // The silent option gets no button, so the first button belongs to the second option. The
  // callback still receives 1, the index in the list of options and not among the buttons.
  const DialogueOption& speak = *Find<DialogueOptions>()->Buttons()[0];
  game.Tap(speak.Object().Get<UiRect>()->ScreenRect().Centre());
  game.RunFor(0.1f);
  EXPECT_THAT(chosen, ElementsAre(1));
  // By now the line has had time to finish, which is what the silence was waiting for. It must not
  // add a second choice.
  game.RunFor(10);
  EXPECT_THAT(chosen, ElementsAre(1));
}

TEST_F(DialogueRunnerTest, AClearCutShortByALineOrAnotherClearStillSettles) {
  DialogueSceneDisplay& display = *Find<DialogueSceneDisplay>();
  const Promise<> first = display.ClearUI();
  game.Step();
  const Promise<> second = display.ClearUI();
  game.Step();
  EXPECT_TRUE(first.Pending() && second.Pending());
  // Showing the canvas again cuts the clearing short, and both promises must settle at once,
  // without another step. Otherwise whoever awaits them would hang.
  display.ShowCanvas();
  EXPECT_TRUE(first.IsResolved() && second.IsResolved());
  const Promise<> third = display.ClearUI();
  const Promise<> reset = runner.ResetAndClear();
  game.RunFor(0.5f);
  EXPECT_TRUE(third.IsResolved() && reset.IsResolved());
}

TEST_F(DialogueRunnerTest, OddLinesAndCommandsWithoutATargetDoNoHarm) {
  EXPECT_TRUE(
      Finish(Start("{No mark}\n<<move left>>\n<<iris fullopen>>\n<<wait soon>>\n"
                   "<<PlayerGender F>>\n<<birdgender x>>\n" +
                   std::string(1100, 'a'))));
  // A line that is empty or only a space must not stop the set from finishing.
  EXPECT_TRUE(Finish(runner.RunSomeBirdDialogue({{"", " "}, "Empty"})));
  EXPECT_EQ(SaveLoad::GetPlayerGender(), Gender::Female);
  EXPECT_EQ(SaveLoad::GetBirdGender(), Gender::NonBinary);
  EXPECT_THAT(game.Logged.Errors, ElementsAre());
}

TEST(CommandProcessor, FindsTheCommandsThatWouldDoNothing) {
  // A fault is a command that would have no effect. Extra words after the arguments are no fault
  // for move, anim, drawing or iris, but they are for wait and savedrawing.
  for (const char* good : {"Move Left", "move left now", "anim Talk TRUE", "anim Talk true twice",
                           "anim Talk", "waitclear 0.5", "drawing sun please", "iris fullopen x"}) {
    EXPECT_FALSE(CommandProcessor::FindFault(good)) << good;
  }
  for (const char* bad : {"move up", "move", "anim Talk maybe", "wait", "wait 2 3",
                          "savedrawing now", "iris", "fly", ""}) {
    EXPECT_TRUE(CommandProcessor::FindFault(bad)) << bad;
  }
}

TEST(CommandProcessor, AnArgumentIsTheSecondWordWhateverFollows) {
  TestGame game;
  const struct {
    const char* command;
    Gender player;
  } cases[] = {
      {"playergender f", Gender::Female},
      {"PlayerGender M and more", Gender::Male},
      {"playergender", Gender::Male},  // a two-word command alone matches nothing
      {"playergender x y", Gender::NonBinary},
  };
  // The cases share one save and depend on their order: the bare "playergender" changes nothing,
  // so it expects the Male left by the row before.
  for (const auto& [command, player] : cases) {
    EXPECT_FALSE(CommandProcessor::DispatchCommand(command)) << command;
    EXPECT_EQ(SaveLoad::GetPlayerGender(), player) << command;
  }
  // Only a move lets the node go on at once, also when it finds no screens to move.
  EXPECT_TRUE(CommandProcessor::DispatchCommand("move Left now"));
  EXPECT_TRUE(CommandProcessor::DispatchCommand("move up"));
}

TEST(CommandProcessor, AWaitIsWhatIsLeftOnceItsWordIsTakenAway) {
  const struct {
    const char* command;
    bool clears;
    std::optional<float> seconds;
  } cases[] = {
      {"wait 2", false, 2},
      {"Wait 0.5", false, 0.5f},
      {"waitclear 1", true, 1},
      {"WAITCLEAR 1.5", true, 1.5f},
      {"1 waitclear", true, 1},
      {"nowaitclear 2", true, std::nullopt},
      {"wait 2 3", false, std::nullopt},
      {"wait soon", false, std::nullopt},
      {"wait", false, std::nullopt},
      {"move left", false, std::nullopt},
  };
  // The word is matched anywhere in the command, and whatever is left must be one number.
  // "nowaitclear 2" therefore counts as a clear but leaves "no 2", which gives no seconds.
  // "waitclear" has to be taken out whole, since removing only "wait" would leave "clear 1".
  for (const auto& [command, clears, seconds] : cases) {
    EXPECT_EQ(CommandProcessor::IsWaitClearCommand(command), clears) << command;
    EXPECT_EQ(CommandProcessor::HeldSeconds(command), seconds) << command;
  }
}

}  // namespace
}  // namespace perch
