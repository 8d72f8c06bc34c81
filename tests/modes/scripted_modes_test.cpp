/*
 * Plays the demo, the showcase and the two trailers as a visitor would, by touches and buttons,
 * and compares what the bird said with the nodes that each should reach. ModeGame starts the mode
 * and gathers the nodes and lines heard. For the trailers, Filming stays in one game and starts
 * shot after shot from the capture page, so what a shot leaves behind meets the next one. Begin
 * empties the gathered nodes and lines, and Finish plays the shot until the game is in free mode
 * again.
 */
#include "activities/garden/gardener.h"
#include "body/bird_talking.h"
#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "core/save/settings_save_load.h"
#include "core/time/day_time_core.h"
#include "engine/ui/text_label.h"
#include "mind/memory_save_load.h"
#include "modes/capture_convo.h"
#include "modes/mode_game.h"
#include "modes/trailer_runner.h"
#include "modes/trailer_runner_old.h"
#include "playtest/player/garden.h"
#include "screens/menus/pause_menu.h"
#include "screens/text_colour_manager.h"
#include "services/forecast.h"
#include "services/local_weather.h"
#include "speech/bird_dialogue.h"
#include "speech/speech_effects.h"

namespace perch {
namespace {

using namespace testing;
using Kind = Shot::Kind;

// Waits for the offer, carries the shrub to the first hole that is not occupied and confirms with
// the button. At least one hole must be free, since the result of the search is dereferenced
// unchecked. The planting counts as over once the log holds the closing message.
void PlantTheShrub(ModeGame& game) {
  ASSERT_TRUE(game.Hands.WaitUntil([] { return Find<Gardener>()->ShrubOnOffer(); }, 60));
  game.Hands.Wait(1);
  const auto& holes = Find<Gardener>()->Holes();
  playtest::CarryShrub(game.Hands, *std::ranges::find(holes, false, &SeedHole::Occupied));
  ASSERT_TRUE(game.Press("Plant"));
  ASSERT_TRUE(game.Hands.WaitUntil([&] { return game.Logged.Contains("DONE DONE DONE"); }, 30));
}

TEST(DemoRun, PlaysFromItsTitleToTheWaterfallAtNight) {
  // The clock starts at 23:00, yet daylight is expected after the title: the demo sets its own
  // time of day. The night awaited later is therefore a step of the demo and not the hour of the
  // clock.
  ModeGame game("demo", {.now = {2024, 5, 15, 23}});
  ASSERT_TRUE(game.Press("Demo_Begin"));
  game.Hands.Wait(20);
  EXPECT_TRUE(BirdCore::Get().GetDayTimeCore().DayTime());
  EXPECT_THAT(game.Nodes, IsEmpty());

  game.TouchBird();
  game.Visitor.Listen(3);
  ASSERT_TRUE(game.Press("Right Arrow"));
  ASSERT_TRUE(game.TalkUntil([] { return !BirdCore::Get().GetDayTimeCore().DayTime(); }, 200));
  EXPECT_THAT(game.Nodes, ElementsAre("DemoHello", "DemoDrawing", "DemoRain"));
  EXPECT_EQ(Find<BirdDialogue>()->Object().LocalPosition(), Vec3(0));

  game.Hands.Wait(6);
  // Checked before the walk as well as after it, to show that going to the left screen is what
  // sets off the message.
  EXPECT_FALSE(game.Logged.Contains("IN BANTER LAND"));
  game.Visitor.GoTo(ScreenPosition::Left);
  EXPECT_TRUE(game.Logged.Contains("IN BANTER LAND"));
}

TEST(Showcase, PlaysFromTheSleepingBirdToThePlantedFlower) {
  ModeGame game("showcase");
  // Twenty seconds without a word show that the bird waits for the touch and does not begin by
  // itself.
  game.Hands.Wait(20);
  EXPECT_THAT(game.Nodes, IsEmpty());
  game.TouchBird();
  ASSERT_TRUE(game.Press("Left Arrow"));
  ASSERT_TRUE(game.Press("To The Garden"));
  ASSERT_TRUE(game.Reaches(CaptureConvo::SHOWCASE_GARDEN_SCENE, 1));
  PlantTheShrub(game);
  game.Visitor.Listen(5);
  EXPECT_THAT(game.Nodes, ElementsAre("QuillowIntro", "QuillowToTheGarden", "QuillowGardenIntro",
                                      "QuillowPlanting", "QuillowPlanted", "QuillowBeautiful"));
}

// Takes every shot of a runner in one sitting, each from its button on the capture page.
struct Filming : ModeGame {
  Filming() : ModeGame("trailer") {}

  // Leaves the capture page on its way out.
  void Begin(const Shot& shot, const char* heading) {
    Visitor.GoTo(ScreenPosition::Default);
    ASSERT_TRUE(Press("Pause") && Press("Capture"));
    Hands.Wait(0.5f);
    // Emptied before the tap, so that even a line spoken at once counts for this shot and none
    // from the shot before does.
    Nodes = Lines = {};
    // The search starts from the heading, so a shot of the same name under the other heading
    // cannot be picked.
    const auto button = playtest::Hand::Reach(*FindElement(heading)->FindChild(shot.name));
    ASSERT_TRUE(button);
    Hands.Tap(*button);
  }

  void Take(const Shot& shot, const char* heading) {
    // A failed ASSERT in Begin returns from Begin alone. The wrapper stops here too, or Finish
    // would wait for a shot that never started.
    ASSERT_NO_FATAL_FAILURE(Begin(shot, heading));
    Finish(shot);
  }

  void Finish(const Shot& shot) {
    Hands.Wait(1);
    // A shot without a node has no talk to wait for, so a second is all it gets, and the test goes
    // on from there.
    if (!shot.node) return;

    // Free mode is the sign that the shot is over. Until then each check also taps the arrow, for
    // shots that go on only after a pan; the tap's result is ignored because the arrow may be out
    // of reach.
    const auto done = [&] {
      if (perch::Find<GameViewManager>()->FreeMode()) return true;
      Hands.Tap("Right Arrow");
      return false;
    };
    ASSERT_TRUE(TalkUntil(done, 400));
    // A poem's node is not looked for among the nodes heard; the first trailer's test looks for it
    // among the completed poems instead.
    if (shot.kind != Kind::Poem) EXPECT_THAT(Nodes, Contains(shot.node));
    if (shot.kind == Kind::Sky) ExpectTextBackInPlace();
  }

  // Notes where the shot left the text, then asks for the layout without poetry and compares. If
  // the shot had left the text moved, that call would shift it and the two would differ. The Vec3
  // only bundles one height and two margins for a single comparison.
  static void ExpectTextBackInPlace() {
    const SceneObject& text = perch::Find<BirdDialogue>()->GetBirdText();
    const auto place = [&] {
      const Margins margins = text.Get<TextLabel>()->Style.margins;
      return Vec3(text.LocalPosition().y, margins.top, margins.right);
    };
    const Vec3 afterTheShot = place();
    perch::Find<GameViewManager>()->TogglePoetryText(false);
    EXPECT_EQ(afterTheShot, place());
  }
};

TEST(Trailer, EveryShotPlaysToItsEndInNineLanguages) {
  Filming game;
  for (const Shot& shot : Find<TrailerRunner>()->Shots()) {
    SCOPED_TRACE(shot.name);
    ASSERT_NO_FATAL_FAILURE(game.Take(shot, "In nine languages"));
    if (shot.age) EXPECT_EQ(MemorySaveLoad::GetAge(), *shot.age);
    if (!shot.node) continue;
    // A line that had no translation would be heard in English again.
    EXPECT_GE(game.Lines.size(), 18u);
    // Each line finds itself, so a count of 1 means no repeat. If one later language fell back to
    // the English text, the count would be 2.
    for (const std::string& line : std::span(game.Lines).first(3)) {
      EXPECT_EQ(std::ranges::count(game.Lines, line), 1) << line;
    }
    EXPECT_EQ(SettingsSaveLoad::GetLanguage(), Language::Japanese);
  }
  // This relies on the order of the list: the last shot has to be the one that leads to the
  // garden.
  ASSERT_TRUE(game.In(CaptureConvo::TRAILER_GARDEN_SCENE));
  PlantTheShrub(game);
}

TEST(Trailer, AShotIsStagedBeforeTheCapturePageHasGone) {
  Filming game;
  const auto sky = [](bool day, Icon icon) {
    // The inner function is called long after sky has returned, so it copies day and icon. It also
    // has to cope with there being no recent forecast, which counts as not staged.
    return [=] {
      const Forecast* forecast = BirdCore::Get().GetLocalWeather().GetRecentForecast();
      return BirdCore::Get().GetDayTimeCore().DayTime() == day && forecast &&
             forecast->Currently.Icon == icon;
    };
  };
  const ShotRunner& nine = *Find<TrailerRunner>();
  const ShotRunner& first = *Find<TrailerRunnerOld>();
  const std::tuple<const ShotRunner*, const char*, std::function<bool()>> cases[] = {
      {&nine, "MakesYouHappy", sky(true, Icon::Rain)},
      {&nine, "ArentWe",
       [] { return Find<BirdTalking>()->PauseEffect && Find<SpeechEffects>()->PauseEffects; }},
      {&first, "Happiness", sky(true, Icon::Cloudy)},
      {&first, "WritingPoem", [] { return !Find<GameViewManager>()->FreeMode(); }},
      {&first, "IsThisNotForever", [] { return MemorySaveLoad::LastDay(); }}};
  for (const auto& [runner, name, staged] : cases) {
    SCOPED_TRACE(name);
    const Shot& shot = *std::ranges::find(runner->Shots(), std::string_view(name), &Shot::name);
    const char* heading = runner == &nine ? "In nine languages" : "The first trailer";
    // The condition must be false beforehand, or its being true later would prove nothing. As all
    // cases share one game, their order matters: none may already be fulfilled by what earlier
    // shots left behind.
    EXPECT_FALSE(staged());
    ASSERT_NO_FATAL_FAILURE(game.Begin(shot, heading));
    // The pause menu is still on its way out here, so the staging must have been done by the tap
    // itself and not after the page closed.
    EXPECT_EQ(Find<PauseMenu>()->State(), PauseMenu::PauseState::Transitioning);
    EXPECT_TRUE(staged());
    game.Finish(shot);
  }
}

// Under the rain by day the sky is pale, and the weather screen's dark words read best there.
TEST(Trailer, TheFirstTrailersRainShotsKeepTheWeatherScreensOwnWords) {
  Filming game;
  const Color ink = TextColourManager::Settings{}.darkColour;
  for (const std::string_view name : {"Raining", "Lonely"}) {
    SCOPED_TRACE(name);
    const Shot& shot = *std::ranges::find(Find<TrailerRunnerOld>()->Shots(), name, &Shot::name);
    ASSERT_NO_FATAL_FAILURE(game.Begin(shot, "The first trailer"));
    // Whoever films follows the bird to the weather screen, where it says its lines.
    const TextLabel& words = *Find<BirdDialogue>()->GetBirdText().Get<TextLabel>();
    ASSERT_TRUE(game.Hands.WaitUntil(
        [&] {
          if (Find<GameViewManager>()->CurrentScreenPos() != ScreenPosition::Right) {
            game.Hands.Tap("Right Arrow");
          }
          // Both are needed: the node shows that the shot's own talk has begun, and the colour is
          // only worth reading while there are words.
          return std::ranges::count(game.Nodes, shot.node) && !words.Text().empty();
        },
        60));
    game.Hands.Wait(1);
    const Color shown = words.GetColor();
    // Vec3 leaves out the alpha, so only the hue is compared and not how far the words have faded
    // in.
    EXPECT_LT(glm::distance(Vec3(shown), Vec3(ink)), 0.01f);
    game.Finish(shot);
  }
}

TEST(Trailer, TheBookAndTheGardenAreOpenAndSayTheirOwnLines) {
  ModeGame game("trailer");
  ASSERT_TRUE(game.Press("Poetry"));
  ASSERT_TRUE(game.Reaches(DemoManager::POETRY_SCENE, 5));
  game.Visitor.Listen(6);
  game.Visitor.GoBack();
  ASSERT_TRUE(game.Press("Left Arrow") && game.Press("Garden"));
  game.Visitor.Listen(8);
  // The match is exact, so a line from any other node in either scene would fail the test.
  EXPECT_THAT(game.Nodes, ElementsAre("TrailerWritePoems", "TrailerPlantFlowers"));
}

TEST(Trailer, EveryShotOfTheFirstTrailerPlaysToItsEnd) {
  Filming game;
  for (const Shot& shot : Find<TrailerRunnerOld>()->Shots()) {
    SCOPED_TRACE(shot.name);
    ASSERT_NO_FATAL_FAILURE(game.Take(shot, "The first trailer"));
    EXPECT_EQ(TrailerRunnerOld::State(), shot.name);
    if (shot.kind == Kind::Marker) {
      // This shot leaves menu pages open. They are closed by hand, since the next Begin needs the
      // pause button.
      ASSERT_TRUE(game.Press("UI_Back") && game.Press("PauseMenu_Resume"));
    } else if (shot.kind == Kind::Waterfall) {
      ASSERT_TRUE(game.Press("Left Arrow"));
      game.Hands.Wait(2);
      EXPECT_FALSE(Find<GameViewManager>()->FreeMode());
      // The pan to the waterfall has ended free mode, so the test restores it before the next
      // shot.
      Find<GameViewManager>()->ToggleFreeMode(true);
    } else if (shot.kind == Kind::Poem) {
      EXPECT_THAT(SaveLoad::GetCompletedPoems(), ElementsAre(shot.node));
    } else if (shot.kind == Kind::CloseUp) {
      EXPECT_THAT(game.Nodes, ElementsAre("TrailerEnd", "TrailerEnd2"));
      EXPECT_TRUE(MemorySaveLoad::LastDay());
    }
  }
}

}  // namespace
}  // namespace perch
