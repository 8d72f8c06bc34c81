/*
 * Moves between the screens of the running game by key and by touch, and checks which controls can
 * be reached, when the arrows are locked and which badges light up. Saved flags that shape the
 * scene are set first; Arrive then starts the game at an age, lets the player settle and fetches
 * the view manager. AfterKey and Offered report the screen and the controls that result.
 */
#include "screens/game_view_manager.h"

#include <gmock/gmock.h>

#include "body/egg.h"
#include "core/save/save_load.h"
#include "engine/platform/manual_clock.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "mind/bird_action.h"
#include "mind/bird_brain.h"
#include "mind/memory_save_load.h"
#include "playtest/player/player.h"
#include "screens/alert_handler.h"
#include "screens/text_colour_manager.h"
#include "speech/bird_dialogue.h"
#include "support/test_game.h"

namespace perch {
namespace {

using enum ScreenPosition;
using playtest::Hand;
using testing::ElementsAre;

class View : public testing::Test {
protected:
  void Arrive(int age) {
    game.SetAge(age);
    game.Start();
    player.Settle();
    game.RunFor(2);
    view = Find<GameViewManager>();
  }

  ScreenPosition AfterKey(Key key) {
    player.Hands.PressKey(key);
    // Long enough for a pan to end, as the position reads Transitioning while one is under way.
    game.RunFor(1.5f);
    return view->CurrentScreenPos();
  }

  static std::vector<std::string> Offered() {
    std::vector<std::string> names = {"Left Arrow", "Right Arrow", "Pause",
                                      "Garden",     "Poetry",      "Gallery"};
    // Keeps the names a hand can reach at this moment, in the order listed above, which the
    // expectations rely on.
    std::erase_if(names, [](const std::string& name) { return !Hand::Reach(name); });
    return names;
  }

  TestGame game;
  playtest::Player player;
  GameViewManager* view = nullptr;
};

TEST_F(View, EachScreenOffersItsOwnControlsInAnyWindow) {
  SaveLoad::SetPoetryUnlocked(true);
  SaveLoad::SetArtGalleryUnlocked(true);
  SaveLoad::SetGardenUnlocked(true);
  Arrive(18);
  EXPECT_THAT(Offered(), ElementsAre("Left Arrow", "Right Arrow", "Pause", "Poetry"));
  Screen::Resize(768, 1024);
  ASSERT_EQ(AfterKey(Key::Right), Right);
  EXPECT_THAT(Offered(), ElementsAre("Left Arrow", "Gallery"));
  Screen::Resize(540, 1170);
  player.GoTo(Left);
  EXPECT_THAT(Offered(), ElementsAre("Right Arrow", "Garden"));
}

TEST_F(View, PansInASceneWithoutTheBirdsSpeechOrTextColours) {
  Arrive(18);
  BirdDialogue* speech = Find<BirdDialogue>();
  TextColourManager* colours = Find<TextColourManager>();
  ASSERT_TRUE(speech && colours);
  speech->Object().Destroy();
  colours->Destroy();
  // The step comes before the pans so that the game has moved on without the two objects, which
  // the pans then have to do without.
  game.Step();
  for (const auto [key, screen] : {std::pair{Key::Right, Right}, {Key::Left, Default}}) {
    EXPECT_EQ(AfterKey(key), screen);
  }
  EXPECT_FALSE(Find<BirdDialogue>() || Find<TextColourManager>());
  EXPECT_THAT(game.Logged.Errors, ElementsAre());
}

TEST_F(View, TheArrowKeysKeepToTheLocksExceptForADeveloper) {
  Arrive(1);
  view->ToggleFreeMode(false);
  EXPECT_EQ(AfterKey(Key::Left), Default);

  view->ToggleFreeMode(true);
  game.RunFor(1);
  // Even in free mode the arrow key does nothing while the pause menu is open.
  player.Hands.Tap("Pause");
  game.RunFor(1);
  EXPECT_EQ(AfterKey(Key::Right), Default);
  player.Settle();

  view->ToggleFreeMode(false);
  // Debug mode lets the key through although free mode is off again, which kept the bird's screen
  // locked at the start of the test.
  SaveLoad::SetDebugMode(true);
  EXPECT_EQ(AfterKey(Key::Right), Right);
}

TEST_F(View, ALedPlayerHasOneWayToGoAndNoneOnceThere) {
  Arrive(1);
  view->ToggleFreeMode(false);
  const Promise<> reached = view->UnlockArrowsUntilReachedTargetScreen(Right, true);
  game.RunFor(0.5f);
  // The window changes before the arrow is offered. An x above 700 then shows that it is placed by
  // the new width of 768 and not by the old one.
  Screen::Resize(768, 1024);
  EXPECT_THAT(Offered(), ElementsAre());
  game.RunFor(1.5f);
  EXPECT_THAT(Offered(), ElementsAre("Right Arrow"));
  EXPECT_GT(Hand::Reach("Right Arrow")->x, 700);
  EXPECT_EQ(AfterKey(Key::Right), Right);
  EXPECT_TRUE(reached.IsResolved());
  EXPECT_THAT(Offered(), ElementsAre());
}

TEST_F(View, TheBirdSpeaksAgainAfterAReloadInTheMiddleOfAPan) {
  Arrive(1);
  player.Hands.PressKey(Key::Right);
  ASSERT_EQ(view->CurrentScreenPos(), Transitioning);
  game.SetPaused(true);
  // The hour goes by while the game is paused in the middle of the pan, so on return the pan still
  // has to end and the player still has to settle.
  Clock::Manual().Advance(TimeSpan::FromHours(1));
  game.SetPaused(false);
  EXPECT_NO_THROW(player.Settle());
}

TEST_F(View, BadgesPointToWhatWaitsOnAnotherScreen) {
  Arrive(1);
  SaveLoad::SetArtGalleryUnlocked(true);
  // A badge points towards the screen where the action waits: a poem lights nothing on Default but
  // the right arrow from Left. A story seen from Right lights both the arrow back and the gallery
  // button.
  const std::tuple<ActionType, ScreenPosition, std::vector<AlertType>> cases[] = {
      {ActionType::Drawing, Default, {AlertType::RightArrow}},
      {ActionType::Poem, Default, {}},
      {ActionType::Poem, Left, {AlertType::RightArrow}},
      {ActionType::Story, Right, {AlertType::LeftArrow, AlertType::Gallery}},
      {ActionType::Reminder, Left, {}}};
  for (const auto& [action, screen, expected] : cases) {
    Find<AlertHandler>()->HandleAlerts({{action}}, screen);
    std::vector<AlertType> lit;
    for (const AlertElement* badge : FindAll<AlertElement>()) {
      if (badge->Alerting()) lit.push_back(badge->Type());
    }
    // The badges are compared in the order FindAll gives them, so a case with two has to list them
    // that way.
    EXPECT_EQ(lit, expected) << ToString(action);
  }
}

TEST_F(View, TheVisitOnWhichTheBirdHasGoneFindsAnEmptyBranchAndNoEggYet) {
  game.SetAge(17);
  // The age and the last visit have to be in place before Start, which decides from them what the
  // branch holds.
  MemorySaveLoad::SetMostRecentVisit(10, 14, 5, 2024);
  game.Start();
  player.Settle();
  player.GoTo(Right);
  player.GoTo(Default);
  EXPECT_FALSE(Find<BirdBrain>());
  EXPECT_FALSE(Find<perch::Egg>());
  EXPECT_TRUE(TestGame::FindObject("Trails"));
  EXPECT_THAT(game.Logged.Errors, ElementsAre());
}

}  // namespace
}  // namespace perch
