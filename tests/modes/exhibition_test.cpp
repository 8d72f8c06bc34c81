#include <malloc.h>

#include <set>

#include "body/bird_behaviour.h"
#include "core/flow/scene_core.h"
#include "engine/physics/collider.h"
#include "engine/screen.h"
#include "mind/memory_save_load.h"
#include "modes/exhibition_mode.h"
#include "modes/mode_game.h"
#include "pond/theremin.h"

namespace perch {
namespace {

using namespace testing;
using enum ExhibitionMode::DemoState;
using playtest::Talking;

constexpr const char* START = DemoManager::START_OF_DEMO_SCENE;
constexpr const char* MAIN = DemoManager::MAIN_SCENE;
constexpr const char* END = DemoManager::END_OF_DEMO_SCENE;

struct Exhibition : ModeGame {
  explicit Exhibition(const Options& options = {}) : ModeGame("exhibition", options) {}

  void PressSign(std::string_view key) {
    Hands.Tap(playtest::Hand::OnScreen(FindElement(key)->Position()));
  }
  void Enter() {
    PressSign("Exhibition_Start");
    ASSERT_TRUE(Reaches(MAIN, 3));
  }
  static ExhibitionMode::DemoState State() { return perch::Find<ExhibitionMode>()->State(); }
  [[nodiscard]] bool Becomes(ExhibitionMode::DemoState state, float seconds = 60) {
    return RunUntil([state] { return State() == state; }, seconds);
  }
  void Pan(const char* arrow) {
    ASSERT_TRUE(Press(arrow));
    Hands.Wait(1);
  }
  void HaveATalk() {
    ASSERT_TRUE(Becomes(Inactive));
    TouchBird();
    ASSERT_EQ(State(), Busy);
    ASSERT_TRUE(TalkUntil([] { return State() != Busy; }));
  }

  // Someone stays for a few touches, whatever is on the screen, and goes without a word.
  void PasserBy() {
    RandomSource& whim = Visitor.Whim;
    for (int touches = whim.Range(1, 25); touches > 0; --touches) {
      if (In(START)) {
        PressSign("Exhibition_Start");
      } else if (In(END)) {
        PressSign(whim.Value() < 0.5f ? "Exhibition_Stay" : "Exhibition_Goodbye");
      } else if (whim.Value() < 0.3f) {
        Hands.Tap(whim.Value() < 0.5f ? "Left Arrow" : "Right Arrow");
      } else if (whim.Value() < 0.2f || !Visitor.Answer()) {
        const auto anywhere = [&] { return Screen::Size() * Vec2(whim.Value(), whim.Value()); };
        Hands.Press(anywhere());
        Hands.Slide(anywhere(), whim.Range(0.1f, 2.f));
        Hands.Lift();
      }
      Hands.Wait(whim.Range(0.5f, 7.f));
    }
  }

  // Gives the bytes in use at each return to the start screen.
  std::vector<size_t> RunUnattended(int minutes) {
    std::vector<size_t> bytes;
    bytes.reserve(minutes);
    while (Time::Precise() < minutes * 60) {
      PasserBy();
      Hands.Wait(Visitor.Whim.Range(0.f, 40.f));
      if (Visitor.Whim.Value() < 0.4f) continue;
      EXPECT_TRUE(Reaches(START, 300)) << "after " << Time::Precise() << " s";
      Hands.Wait(5);
      EXPECT_FALSE(Talking());
      // The first round says that there is no forecast service or place, and after that nothing
      // that happens to an exhibition all day is worth a warning.
      if (!bytes.empty()) {
        EXPECT_THAT(Logged.Warnings, testing::IsEmpty()) << "after " << Time::Precise() << " s";
      }
      Logged.Messages = Logged.Warnings = Nodes = Lines = {};
      bytes.push_back(mallinfo2().uordblks + mallinfo2().hblkhd);
    }
    return bytes;
  }
};

TEST(Exhibition, ThreeTalksLeadToTheEndScreenAndNoOtherIsHeard) {
  // In the small hours, when a player's bird would be asleep.
  Exhibition game({.now = {2024, 5, 15, 2}});
  game.Enter();
  game.TouchBird();
  EXPECT_EQ(game.State(), Locked);
  EXPECT_FALSE(Talking());

  game.HaveATalk();
  game.Pan("Right Arrow");
  game.HaveATalk();
  EXPECT_EQ(game.State(), WaitingForScreenChange);
  game.Pan("Left Arrow");
  game.HaveATalk();
  ASSERT_TRUE(game.Reaches(END, 4));
  EXPECT_THAT(game.Nodes, ElementsAre(StartsWith("Exhibition"), StartsWith("ExhibitionDraw"),
                                      StartsWith("Exhibition")));

  // A press that comes too soon is forgotten, and of two the first wins.
  game.PressSign("Exhibition_Goodbye");
  game.Hands.Wait(5);
  game.PressSign("Exhibition_Stay");
  game.PressSign("Exhibition_Goodbye");
  EXPECT_TRUE(game.Reaches(MAIN, 3));
}

TEST(Exhibition, TwoTalksAreEnoughOnceBothSidesHaveBeenSeen) {
  Exhibition game;
  game.Enter();
  game.HaveATalk();
  for (const char* arrow : {"Left Arrow", "Right Arrow", "Right Arrow"}) game.Pan(arrow);
  game.HaveATalk();
  EXPECT_EQ(game.State(), EndScreen);
}

TEST(Exhibition, ADrawingThatIsWalkedAwayFromIsPutAwayAndTheDemoEnds) {
  Exhibition game;
  game.Enter();
  game.HaveATalk();
  game.Pan("Right Arrow");
  ASSERT_TRUE(game.Becomes(Inactive));
  game.TouchBird();
  ASSERT_TRUE(game.Hands.WaitUntil([] { return Find<SceneCore>()->Drawing(); }, 24));
  ASSERT_TRUE(game.Becomes(Cooldown));
  EXPECT_FALSE(Talking());
  EXPECT_FALSE(Find<SceneCore>()->Drawing());

  ASSERT_TRUE(game.Reaches(END, 120));
  EXPECT_FALSE(game.Reaches(START, 63));
  EXPECT_TRUE(game.Reaches(START, 2));
}

TEST(Exhibition, TheFinishButtonSilencesTheTalkThatItsTouchBegan) {
  Exhibition game;
  game.Enter();
  game.HaveATalk();
  Find<ExhibitionMode>()->ResetGameViaButton();
  EXPECT_EQ(game.State(), WaitingForScreenChange);
  game.Pan("Right Arrow");
  ASSERT_TRUE(game.Becomes(Inactive));
  ASSERT_TRUE(game.Hands.Tap("Finish"));
  ASSERT_TRUE(game.Reaches(END, 4));
  EXPECT_FALSE(Talking());
}

// The scene is set up as on any visit: else the leaves would be those of no season, the bird
// would never stir and the waterfall would not sound under a finger.
TEST(Exhibition, TheBirdStirsAndTheWaterfallSoundsAmongLeavesOfItsAge) {
  Exhibition game;
  game.Enter();
  EXPECT_EQ(Exhibition::FindObject("leaves/blossom"), nullptr);
  EXPECT_TRUE(game.RunUntil([] { return Find<BirdBehaviour>()->CurrentlyHopping; }, 60));

  Find<GameViewManager>()->Move(ScreenPosition::Left);
  game.Hands.Wait(3);
  const Theremin& instrument = *Find<Theremin>();
  const Bounds falls =
      instrument.Object().Root().FindChild("Playing Area")->Get<Collider>()->WorldBounds();
  game.Hands.Press(playtest::Hand::OnScreen(falls.Min + falls.Size() * Vec3(0.5f, 0.5f, 1)));
  game.Hands.Wait(0.5f);
  EXPECT_TRUE(instrument.OnWaterfall);
  game.Hands.Lift();
}

TEST(Exhibition, ATalkBegunBeforeTheUnlockingIsNotCutOffByItsAnswers) {
  Exhibition game;
  game.Enter();
  Find<GameViewManager>()->Move(ScreenPosition::Right);
  ASSERT_TRUE(game.Becomes(Inactive, 5));
  game.TouchBird();
  ASSERT_EQ(game.State(), Busy);
  ASSERT_TRUE(game.TalkUntil([] { return !Talking(); }));
  EXPECT_EQ(game.Nodes.size(), 1u);
  EXPECT_EQ(game.State(), WaitingForScreenChange);
}

TEST(Exhibition, APanThatEndsAfterTheEndStillLeadsToOneEndScreen) {
  Exhibition game;
  game.Enter();
  Find<GameViewManager>()->Move(ScreenPosition::Right);
  ASSERT_TRUE(game.Becomes(Inactive));
  Find<ExhibitionMode>()->ResetGameViaButton();
  Find<GameViewManager>()->Move(ScreenPosition::Default);
  game.Hands.Wait(1.5f);
  EXPECT_EQ(game.State(), EndScreen);
  ASSERT_TRUE(game.Reaches(END, 3));
  EXPECT_FALSE(game.Reaches(MAIN, 6));
}

// Left alone, the demo ends by itself, now and then with a pan under way. From then on, nothing
// leads back from the end: no state but the end, no pan, and no talk at a visitor's touch, until
// the end screen is there.
TEST(Exhibition, NothingLeadsBackFromTheEndBeforeTheEndScreen) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Exhibition game({.seed = seed});
    game.Enter();
    ASSERT_TRUE(game.Becomes(EndScreen, 600));
    int pans = 0;
    Find<GameViewManager>()->EventSwipeStarted.Subscribe(game.Visitor, [&](auto) { ++pans; });
    const size_t heard = game.Nodes.size();
    std::set<ExhibitionMode::DemoState> states;
    while (const ExhibitionMode* mode = Find<ExhibitionMode>()) {
      states.insert(mode->State());
      game.TouchBird();
    }
    EXPECT_THAT(states, ElementsAre(EndScreen));
    EXPECT_EQ(pans, 0);
    EXPECT_EQ(game.Nodes.size(), heard);
    EXPECT_TRUE(game.Reaches(END, 3));
  }
}

TEST(Exhibition, KeepsCyclingPastMidnightWithPassersBy) {
  Exhibition game({.now = {2024, 5, 15, 23, 55}});
  const int age = MemorySaveLoad::GetAge();
  EXPECT_GE(game.RunUnattended(12).size(), 2u);
  EXPECT_EQ(MemorySaveLoad::GetAge(), age);
}

// It takes minutes: run it with --gtest_also_run_disabled_tests.
TEST(Exhibition, DISABLED_MemoryIsFlatThroughAWholeDay) {
  Exhibition game;
  const std::vector<size_t> bytes = game.RunUnattended(24 * 60);
  ASSERT_GE(bytes.size(), 200u);
  for (size_t i = 0; i < bytes.size(); i += bytes.size() / 12) {
    fmt::print("round {} of {}: {} kB\n", i, bytes.size(), bytes[i] / 1000);
  }
  EXPECT_LT(bytes.back(), bytes[bytes.size() / 4] + 100'000);
}

}  // namespace
}  // namespace perch
