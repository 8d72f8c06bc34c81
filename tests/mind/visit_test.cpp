// Whole visits, played in the real main scene.

#include <gmock/gmock.h>

#include "activities/typed_name.h"
#include "body/bird_tickler.h"
#include "core/bird_core.h"
#include "core/flow/scene_core.h"
#include "core/save/save_load.h"
#include "core/time/game_clock.h"
#include "dialogue/dialogue_runner.h"
#include "dialogue/dialogue_scripts.h"
#include "engine/platform/desktop.h"
#include "engine/platform/manual_clock.h"
#include "engine/scene/world.h"
#include "mind/bird_brain.h"
#include "mind/remembering_game.h"
#include "playtest/player/player.h"
#include "screens/game_view_manager.h"
#include "services/notifications.h"
#include "speech/dialogue_options.h"
#include "speech/generative_dialogue.h"
#include "speech/input_option.h"

namespace perch {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// A game with a player, which notes what the bird talks about and what is saved at each line.
struct Visit : TestGame, Owner {
  // What a player who quit during this talk would come back to.
  struct Moment {
    // The part of the line's key before its first underscore, so a key "IntroEnd_3" is noted as
    // "IntroEnd".
    std::string subject;
    PrefValues saved;
  };

  // The body subscribes to Player once the members below have been built, and the subscription
  // belongs to this Visit as its Owner. Delegating constructors come through here too, so a
  // resumed game is noted in the same way as a new one.
  explicit Visit(const Options& options = {}) : TestGame(options) {
    Player.EventLine.Subscribe(*this, [this](const std::string& key, const std::string&) {
      ++Lines;
      // Lines in a row on one subject fold into one entry, while a subject taken up again later
      // gets a new one: A_1, A_2, B_1, A_3 leaves A, B, A. This must come before the check on
      // Moments, which reads Heard.back().
      if (Heard.empty() || Heard.back() != SubjectOf(key)) Heard.push_back(SubjectOf(key));
      // Lines of one talk with the same save between them all resume alike.
      if (Moments.empty() || Moments.back().subject != Heard.back() ||
          Moments.back().saved != Prefs::All()) {
        // A new moment is noted when either the subject or the save has changed, so one talk that
        // saves halfway leaves two moments with the same subject.
        Moments.push_back({Heard.back(), Prefs::All()});
      }
    });
  }
  // Starts a second game from the prefs noted at a line. The clock is not part of a Moment, so the
  // new game begins at the default time of Options, not at the time of quitting.
  explicit Visit(const Moment& after) : Visit({.store = StoreOf(after.saved)}) {}

  // Copies the saved values into a store of its own, so what the resumed game saves does not touch
  // the Moment, and several games can begin from the same one.
  static std::shared_ptr<MemoryPrefs> StoreOf(const PrefValues& saved) {
    const auto store = std::make_shared<MemoryPrefs>();
    store->Saved = saved;
    return store;
  }

  // Dates the plan an hour back, so it is already due when the visit starts. Call it before Start
  // or Play. A test that needs an offer to fall due during the visit schedules its own.
  void Plan(ActionType type, std::string data = "") {
    Notifications::ScheduleNotification({"title", "message"}, GameClock::Now().AddHours(-1),
                                        {type, std::move(data)});
  }
  // Plays the visit through until the player has settled. A test that has to step in midway calls
  // Start instead and does its own waiting.
  void Play() {
    Start();
    Player.Settle();
  }
  // Moves the clock while the game is paused, so the whole stretch reaches the game as one absence
  // and not as time played.
  void StayAway(int seconds) {
    SetPaused(true);
    Clock::Manual().Advance(TimeSpan::FromSeconds(seconds));
    SetPaused(false);
  }
  // Plays until the bird has turned to so many subjects.
  bool Hear(size_t subjects) {
    // The comma operator lets the player answer at each poll before the count is checked; without
    // that, a question would hold up the wait. The count runs from the start of the visit, so
    // waiting for one more subject takes Heard.size() + 1.
    return Player.Hands.WaitUntil([&] { return Player.Answer(), Heard.size() >= subjects; }, 120);
  }

  playtest::Player Player{1, {.draws = false}};
  std::vector<std::string> Heard;
  // Counts the lines that Heard folds together as well, so a test can tell that the bird spoke
  // again on the same subject.
  int Lines = 0;
  std::vector<Moment> Moments;
};

// Plays one whole first visit, then starts a new game from each moment noted in it and checks the
// first two subjects that game turns to.
TEST(FirstVisit, RunsInItsOrderAndResumesFromEveryLine) {
  // Kept outside the block so that the moments outlive the first game. Find and Prefs are reached
  // without naming a game, so that one has to be gone before the next is built.
  std::vector<Visit::Moment> moments;
  {
    Visit visit({.language = Language::French});
    visit.Play();
    // An assertion, because the resumptions below build on this order. The subjects matched by
    // StartsWith are the ones whose endings may differ.
    ASSERT_THAT(visit.Heard,
                ElementsAre("IntroSetPlayerName", "IntroSetPlayerGender", "IntroMasked",
                            "IntroGender", "IntroNamesEnd", "LinkGetToKnowEachOther",
                            "MoodAskFresh", StartsWith("MoodAnswer"), "LinkSomethingToShowYou",
                            "LinkFollowMe", "IntroWeather", StartsWith("Weather"), "FirstDrawing",
                            "LinkGoingOverThere", "WaterfallTomorrow", "IntroEnd"));
    EXPECT_EQ(MemorySaveLoad::GetAge(), 0);
    // The talk WaterfallTomorrow makes a promise, and this is the plan that has to back it.
    EXPECT_TRUE(Notifications::QueueContainsWaterfallStory());
    EXPECT_THAT(visit.Logged.Errors, IsEmpty());
    moments = visit.Moments;

    bool sparkled = false;
    Find<BirdTickler>()->EventSparklesTriggered.Subscribe(visit, [&] { sparkled = true; });
    visit.Player.Tickle(20);
    EXPECT_TRUE(sparkled) << "The bird is still held in its first pose";
  }

  // Each of these talks is the first of a stretch that resumes in one way.
  const std::map<std::string, testing::Matcher<std::vector<std::string>>> resumptions = {
      {"IntroSetPlayerName", ElementsAre("IntroSetPlayerName", _)},
      {"LinkGetToKnowEachOther", ElementsAre("UnfinishedIntro", "MoodAskFresh")},
      {"MoodAnswer", ElementsAre("UnfinishedIntro", "LinkSomethingToShowYou")},
      {"LinkGoingOverThere", ElementsAre("UnfinishedIntro", Not(StartsWith("Link")))},
      {"IntroEnd", ElementsAre(Not("UnfinishedIntro"), "NotReady")}};
  // Declared outside the loop because it carries over: a moment that matches no entry keeps the
  // matcher of the stretch it lies in. IntroMasked is still judged by the entry for
  // IntroSetPlayerName, and LinkFollowMe by the one for MoodAnswer. The first moment matches an
  // entry, so the matcher is set before its first use.
  testing::Matcher<std::vector<std::string>> expected;
  for (const Visit::Moment& moment : moments) {
    for (const auto& [first, matcher] : resumptions) {
      if (moment.subject.starts_with(first)) expected = matcher;
    }
    Visit visit(moment);
    visit.Start();
    // Stops as soon as two subjects are there, since the matchers describe exactly two. Playing on
    // would make them fail.
    ASSERT_TRUE(visit.Hear(2)) << moment.subject;
    EXPECT_THAT(visit.Heard, expected) << moment.subject;
  }
}

struct PlannedAction {
  ActionType type;
  // Handed to the action as its OptionalData. Left empty, it leaves the game to choose the
  // subject.
  std::string data;
};

class QuittingAnAction : public testing::TestWithParam<PlannedAction> {};

// Does the action once without a break, then resumes from each moment at which the save held it as
// unfinished. Both ways have to end in the same finished state, which expectDone checks.
TEST_P(QuittingAnAction, BringsTheSameSubjectBackUntilItIsDone) {
  const auto& [type, data] = GetParam();
  // Gives the action at the head of the queue if it is of the tested kind and marked unfinished,
  // and nothing otherwise. The check for an empty queue comes first, so queue[0] is not read
  // without an entry.
  const auto planned = [type] {
    const auto queue = Notifications::GetScheduledNotifications();
    const bool there = !queue.empty() && queue[0].Action.Type == type;
    return there && queue[0].Action.Unfinished ? std::optional(queue[0].Action) : std::nullopt;
  };
  const auto expectDone = [type] {
    if (type == ActionType::Story) {
      // The first seed leads straight on to the garden, so this story leaves no entry behind.
      EXPECT_FALSE(Notifications::QueueContainsWaterfallStory());
      EXPECT_TRUE(SaveLoad::GardenUnlocked());
    } else {
      // Exactly one entry is expected, so an action recorded both before and after the break would
      // fail as well.
      EXPECT_THAT(MemorySaveLoad::GetActionHistory(), ElementsAre(type));
    }
  };
  std::vector<Visit::Moment> moments;
  {
    Visit visit;
    visit.SetAge(1);
    // The waterfall counts as seen except when its story is the action under test, which must
    // still be untold.
    MemorySaveLoad::SetSeenWaterfall(type != ActionType::Story);
    MemorySaveLoad::SetMood(true);
    visit.Plan(type, data);
    visit.Play();
    expectDone();
    // An action that nobody broke off must not be introduced as unfinished.
    EXPECT_THAT(visit.Heard, Not(Contains("UnfinishedIntro")));
    moments = visit.Moments;
  }

  int resumed = 0;
  for (const Visit::Moment& moment : moments) {
    Visit visit(moment);
    // Read before Play, because playing finishes the action and the entry would be gone. Moments
    // from before the action began or after it ended give nothing here and are skipped.
    const auto before = planned();
    if (!before) continue;
    SCOPED_TRACE(moment.subject);
    ++resumed;
    visit.Play();
    EXPECT_THAT(visit.Heard, Contains("UnfinishedIntro"));
    if (type == ActionType::Conversation || type == ActionType::Drawing) {
      // The plan was made with empty data, so a subject found here was chosen by the game and
      // stored with the action. Hearing it again shows that the choice outlived the break.
      EXPECT_THAT(visit.Heard, Contains(before->OptionalData));
    } else if (type != ActionType::Music) {
      // Poems and the story both come here. One completed poem must exist before it is read, and
      // the stored data has to end with its name, so a break neither swaps the poem nor completes
      // a second one.
      ASSERT_EQ(SaveLoad::GetCompletedPoems().size(), 1u);
      EXPECT_TRUE(before->OptionalData.ends_with(SaveLoad::GetCompletedPoems()[0]));
    }
    expectDone();
    EXPECT_THAT(visit.Logged.Errors, IsEmpty());
  }
  // Without this, the test would pass even if the loop had skipped all the moments.
  EXPECT_GT(resumed, 0);
}

// The last argument names the cases by their kind, so a failure shows which action broke without
// counting indices.
INSTANTIATE_TEST_SUITE_P(EveryKind, QuittingAnAction,
                         testing::Values(PlannedAction{ActionType::Conversation},
                                         PlannedAction{ActionType::Drawing},
                                         PlannedAction{ActionType::Poem},
                                         PlannedAction{ActionType::Music},
                                         PlannedAction{ActionType::Story, "WFALL"}),
                         [](const auto& info) { return std::string(ToString(info.param.type)); });

// So that a playtest in another language sets its own script in the names, as the player would.
TEST(FirstVisit, APlayerTypesTheNamesInTheLanguageOfTheGame) {
  Visit visit({.language = Language::ChineseSimplified});
  visit.Play();
  for (const char* key : {"name", "birdname"}) {
    const auto typed = TypedName::Load(key);
    // The assertion guards the two reads through typed that follow.
    ASSERT_TRUE(typed) << key;
    EXPECT_EQ(typed->Language, Language::ChineseSimplified);
    EXPECT_TRUE(std::ranges::none_of(typed->Text, [](char c) { return std::isalpha(c) != 0; }))
        << key << " is " << typed->Text;
  }
}

// A flag is a pair of characters that some line breakers cannot take.
TEST(FirstVisit, ANameWithAFlagIsTypedAndSaid) {
  Visit visit;
  visit.Start();
  const std::string name = "Ana 🇫🇷";
  bool typed = false;
  bool said = false;
  // Counts a line as said only after the name has been typed, and looks for the whole name, flag
  // included, in the text.
  visit.Player.EventLine.Subscribe(visit, [&](const std::string&, const std::string& text) {
    said = said || (typed && text.find(name) != std::string::npos);
  });
  ASSERT_TRUE(visit.Player.Hands.WaitUntil(
      [&] {
        const auto* input = World::Current().Persistent().GetInChildren<InputOption>();
        // The key tells the player's name from the bird's, which is asked for under "birdname".
        // The input may not exist yet, so the pointer is tested before it is used.
        if (!typed && input && input->Editing() && input->InputKey() == "name") {
          visit.Player.Hands.Type(name);
          visit.Player.Hands.PressKey(Key::Return);
          // Once set, later polls go to Answer, so the name is not typed twice and the talk moves
          // on to the line that says it.
          typed = true;
        } else {
          visit.Player.Answer();
        }
        return said;
      },
      120));
  EXPECT_EQ(TypedName::Load("name")->Text, name);
  visit.Player.Settle();
  EXPECT_THAT(visit.Heard, Contains("IntroEnd"));
  EXPECT_THAT(visit.Logged.Errors, IsEmpty());
}

TEST(LaterVisit, StartsOnASaveWhoseNamesHoldFlags) {
  const auto store = std::make_shared<MemoryPrefs>();
  {
    // Writes to the same store as the visit below, and ends with its block so that the two games
    // do not overlap.
    TestGame before({.store = store});
    before.SetAge(3);
    SaveLoad::SaveNewKey("name", "🇰🇷 하늘 🇯🇵");
    // Three regional indicators: one whole flag and half of another. A breaker that takes them in
    // pairs is left with one over.
    SaveLoad::SaveNewKey("birdname", "🇫🇷🇫");
    SaveLoad::AddBirdName("Pip 🏳️‍🌈🇧🇷");
    // Puts the names into the shared store before this game ends; the visit starts from what is
    // there.
    Prefs::Save();
  }
  Visit visit({.store = store});
  visit.Play();
  EXPECT_GT(visit.Lines, 0);
  EXPECT_EQ(TypedName::Load("birdname")->Text, "🇫🇷🇫");
  EXPECT_THAT(visit.Logged.Errors, IsEmpty());
}

// Plays one visit for each case and compares all its subjects. An underscore stands for a subject
// that may differ.
TEST(LaterVisit, OpensAsTheDayAsks) {
  const struct {
    int age, hour;
    // The hour matters as well as the age: on day 1 the visit at 10 opens with some subject of its
    // own, while the one at 23 opens with WakeUp.
    testing::Matcher<std::vector<std::string>> heard;
  } cases[] = {{1, 10, ElementsAre(_, "MoodAskFresh", _, "NotReady")},
               {1, 23, ElementsAre("WakeUp", "MoodAskFresh", _, "NotReady")},
               {3, 10, ElementsAre("SadDay", "CheeredUp", "MoodAskFresh", _, "NotReady")},
               {4, 10, ElementsAre("EndOfYouth")},
               {16, 23, ElementsAre("PenultimateLastDay", "MoodAskFresh", _, "NotReady")}};
  for (const auto& each : cases) {
    Visit visit({.now = {2024, 5, 15, each.hour}});
    visit.SetAge(each.age);
    // Sets the life stage back to 0 so that the talk EndOfYouth is still due on day 4. That talk
    // is then the whole visit, with no mood question and no NotReady after it.
    if (each.age == 4) MemorySaveLoad::SetSeenLifeAge(0);
    SaveLoad::SavePoemLine("NewYoung1", "line");
    visit.Play();
    EXPECT_THAT(visit.Heard, each.heard) << "on day " << each.age;
  }
}

TEST(LaterVisit, ALifeTalkGivesBackThePlansItCallsOffBeforeItBegins) {
  Visit visit;
  visit.SetAge(4);
  MemorySaveLoad::SetSeenLifeAge(0);
  SaveLoad::SavePoemLine("NewYoung1", "line");
  // Starts the position high enough to show how far it moves back: three plans are cleared, yet it
  // falls by two, from 5 to 3.
  MemorySaveLoad::SetActionQueuePos(5);
  visit.Plan(ActionType::Conversation);
  visit.Plan(ActionType::Drawing);
  visit.Plan(ActionType::Music);
  visit.Start();
  // Waits for the first subject alone, because the queue and the position must already be right
  // when the talk begins, not just when it is over.
  ASSERT_TRUE(visit.Hear(1));
  // A player who quits during the talk finds the two called off planned again next time.
  ASSERT_EQ(visit.Heard.front(), "EndOfYouth");
  EXPECT_THAT(Notifications::GetScheduledNotifications(), IsEmpty());
  EXPECT_EQ(MemorySaveLoad::GetActionQueuePos(), 3);
}

// A bird that comes late to a life talk gets the age at which that talk belongs: at age 5 with
// stage 0 it hears EndOfYouth, goes back to 4, reaches stage 1, and 4 is noted as the day of the
// talk. At 8 and 17 the bird is on time and its age stays.
TEST(LaterVisit, EachLifeTalkPutsALateBirdBackAndRecordsItsStage) {
  using Saved = MemorySaveLoad;
  const struct {
    int age;
    const char* node;
    int ageAfter;
    // Reads the flag that this talk sets, so the wait below can end on the record itself.
    bool (*had)();
  } cases[] = {{5, "EndOfYouth", 4, Saved::HadEndOfYouthChat},
               {8, "EndOfYoungAdulthood", 8, Saved::HadEndOfAdultChat},
               {13, "EndOfMiddleAge", 12, Saved::HadEndOfMiddleAgeChat},
               {17, "EndOfOld", 17, Saved::HadLastDayChat}};
  // The index serves as the number of life stages already seen, so the cases must stay in the
  // order of life.
  for (int stage = 0; stage < std::ssize(cases); ++stage) {
    const auto& each = cases[stage];
    SCOPED_TRACE(each.node);
    Visit visit;
    visit.SetAge(each.age);
    Saved::SetSeenLifeAge(stage);
    SaveLoad::SavePoemLine("NewYoung1", "line");
    visit.Start();
    // Answers at each poll until the flag is set. It allows 600 where Hear allows 120, as a life
    // talk has to be played to the point where it is recorded.
    ASSERT_TRUE(
        visit.Player.Hands.WaitUntil([&] { return visit.Player.Answer(), each.had(); }, 600));
    EXPECT_EQ(visit.Heard.front(), each.node);
    EXPECT_EQ(Saved::GetSeenLifeAge(), stage + 1);
    EXPECT_EQ(Saved::GetAge(), each.ageAfter);
    EXPECT_EQ(Saved::GetMostRecentDayOfLifeChat(), each.ageAfter);
  }
}

TEST(LaterVisit, TheWeatherAsAStoryKeepsItsPromiseOfTheWaterfall) {
  Visit visit;
  visit.SetAge(1);
  // With the weather and the waterfall both unseen, the weather told as a planned story must still
  // lead to the waterfall, as it does on a first visit.
  MemorySaveLoad::SetSeenWeather(false);
  MemorySaveLoad::SetSeenWaterfall(false);
  visit.Plan(ActionType::Story, "WEATH");
  visit.Play();
  EXPECT_THAT(visit.Heard, Contains("WaterfallTomorrow"));
  EXPECT_TRUE(Notifications::QueueContainsWaterfallStory());
}

TEST(LaterVisit, GoesOnToFreeModeAfterANodeThatFails) {
  Visit visit;
  // Leaves one talk to choose from, so the conversation planned with empty data has to be this
  // one. It pauses the bird's movements before the line that fails, so the failure comes while
  // they are still held.
  DialogueScripts::Replace(DialogueScripts::TALKS, R"([{"title": "Broken", "tags": "Demo Age1",
      "body": "<<pausemovements>>\nOops\n<<set $x to true + null>>"}])");
  visit.SetAge(1);
  visit.Plan(ActionType::Conversation);
  visit.Play();
  // Ending after Broken shows that the visit went on past the failure.
  EXPECT_THAT(visit.Heard, ElementsAre(_, _, _, "ActionReady", "Broken", "Ending"));
  // The node had no chance to give the movements back, so this checks that the bird is free again
  // all the same.
  EXPECT_TRUE(Find<BirdBrain>()->AvailableForFruit());
}

TEST(LaterVisit, TheGoodbyePutOffByANewRoomIsSaidOnceOnTheWayBack) {
  Visit visit;
  visit.SetAge(1);
  MemorySaveLoad::SetMood(true);
  SaveLoad::SavePoemLine("NewYoung1", "line");
  visit.Plan(ActionType::Poem);
  visit.Play();
  // The talk that opens the book takes the place of the goodbye, until the player is back.
  const auto unlocked = std::ranges::find(visit.Heard, "PoetryUnlocked");
  // If PoetryUnlocked was not heard, the range is empty and this fails, so the search needs no
  // check of its own.
  EXPECT_THAT(std::vector(unlocked, visit.Heard.end()),
              ElementsAre("PoetryUnlocked", "IntroPoetryScene", "Ending"));

  // Marks where the second trip begins. Ending has been said by now, and just what follows this
  // point is searched for another one.
  const size_t heard = visit.Heard.size();
  Find<SceneCore>()->LoadPoetryScene();
  // SceneCore belongs to the main scene, so its absence tells that the poetry room has taken over.
  ASSERT_TRUE(visit.RunUntil([] { return !Find<SceneCore>(); }));
  visit.Player.GoBack();
  visit.Player.Settle();
  EXPECT_THAT(std::vector(visit.Heard.begin() + heard, visit.Heard.end()), Not(Contains("Ending")));
}

TEST(LaterVisit, AFruitInTheMiddleOfChatterStillEndsInFreeMode) {
  Visit visit;
  visit.SetAge(1);
  visit.Play();
  // Waits for one subject more than Play left, which puts the pause in the middle of chatter.
  ASSERT_TRUE(visit.Hear(visit.Heard.size() + 1));
  Find<BirdBrain>()->SetActionPaused(true);
  visit.RunFor(15);
  // While the pause lasts the game must stay out of free mode, or the check after it would prove
  // nothing.
  EXPECT_FALSE(Find<GameViewManager>()->FreeMode());
  Find<BirdBrain>()->SetActionPaused(false);
  EXPECT_TRUE(visit.RunUntil([] { return Find<GameViewManager>()->FreeMode(); }));
}

TEST(LaterVisit, AFruitLeavesTheArrowByWhichThePlayerIsLed) {
  Visit visit;
  visit.SetAge(1);
  visit.Plan(ActionType::Music);
  visit.Start();
  ASSERT_TRUE(visit.Hear(4));
  ASSERT_TRUE(visit.RunUntil([] { return Find<BirdBrain>()->WaitingForTouch(); }));
  visit.Player.Tickle(0.2f);
  // The arrow within reach shows that the bird has begun to lead the player, which is the state
  // the pause must not disturb.
  ASSERT_TRUE(visit.RunUntil([] { return playtest::Hand::Reach("Left Arrow").has_value(); }));

  // Pauses and resumes with no step of the game between, the shortest fruit there can be.
  Find<BirdBrain>()->SetActionPaused(true);
  Find<BirdBrain>()->SetActionPaused(false);
  // Settle has to follow the arrow to get to the music, so it can finish only if the arrow is
  // still there.
  EXPECT_NO_THROW(visit.Player.Settle());
  EXPECT_THAT(MemorySaveLoad::GetActionHistory(), ElementsAre(ActionType::Music));
}

TEST(LaterVisit, AFruitThatEndsWhileThePoemKeepsTheBirdBusyLetsThePoemGoOn) {
  Visit visit;
  visit.SetAge(1);
  MemorySaveLoad::SetMood(true);
  visit.Plan(ActionType::Poem);
  visit.Start();
  // Taken after Start, since the brain comes with the scene.
  BirdBrain& brain = *Find<BirdBrain>();
  playtest::Hand& hands = visit.Player.Hands;
  ASSERT_TRUE(visit.RunUntil([&] { return brain.WaitingForTouch(); }));
  // Offered on the drawing screen, the poem leads the player back first.
  ASSERT_TRUE(hands.Tap("Right Arrow"));
  // The offer has to stand again on the new screen before a touch can take it up.
  ASSERT_TRUE(visit.RunUntil([&] { return brain.WaitingForTouch(); }));
  visit.Player.Tickle(0.2f);
  ASSERT_TRUE(visit.RunUntil([] { return playtest::Hand::Reach("Left Arrow").has_value(); }));

  // Asked for while the bird leads, the pause begins once it is there, and holds the poem.
  brain.SetActionPaused(true);
  ASSERT_TRUE(hands.Tap("Left Arrow"));
  // The bird may still say one thing on arrival. More than one new subject in the 20 that follow
  // would mean that the poem had begun in spite of the pause.
  const size_t led = visit.Heard.size();
  hands.Wait(20);
  ASSERT_LE(visit.Heard.size(), led + 1);
  brain.SetActionPaused(false);
  visit.Player.Settle();
  EXPECT_THAT(MemorySaveLoad::GetActionHistory(), ElementsAre(ActionType::Poem));
}

TEST(LaterVisit, ChatterGoesOnPastAnEmptyWeatherRemarkAndFallsSilentAtTheWaterfall) {
  Visit visit;
  visit.SetAge(1);
  GenerativeDialogue weather;
  for (const char* key :
       {"WeatherClearSkyShort", "WeatherCloudyShort", "WeatherRainShort", "WeatherSnowShort"}) {
    weather.AddLine(key, "", 0);
  }
  // Set before Play so that the weather remarks of this visit find the empty lines.
  GenerativeDialogue::Override("Weather", std::move(weather));
  visit.Play();
  visit.Player.GoTo(ScreenPosition::Right);
  int lines = 0, emptyRemarks = 0;
  // Adds one for a line only after the first empty remark, so the count shows that the chatter
  // went on past it.
  visit.Player.EventLine.Subscribe(visit, [&](auto&, auto&) { lines += emptyRemarks > 0; });
  Log::EventMessage().Subscribe(visit, [&](LogLevel, std::string_view text) {
    emptyRemarks += text == "Weather dialogue was empty, what's goin on?????";
  });
  visit.RunFor(200);
  EXPECT_GT(emptyRemarks, 0);
  EXPECT_GT(lines, 2);

  visit.Player.GoTo(ScreenPosition::Left);
  // emptyRemarks stays above zero from before, so from here on the subscription counts all lines,
  // and a single one at the waterfall would fail the test.
  lines = 0;
  visit.RunFor(60);
  EXPECT_EQ(lines, 0);
}

// The player takes up an offer while the bird is in the middle of a remark, whose words the talk
// then cuts off. Once the talk is over, the bird speaks up by itself again.
TEST(LaterVisit, ChatterComesBackAfterATalkThatCutOffARemark) {
  Visit visit({.now = {2024, 5, 15, 14}});
  visit.SetAge(1);
  // Falls due 60 seconds in, not before the visit as with Plan, so that Play reaches free mode
  // first and the bird is already chatting when the offer comes.
  Notifications::ScheduleNotification({"title", "message"}, GameClock::Now().AddSeconds(60),
                                      {ActionType::Conversation, ""});
  visit.Play();
  visit.RunFor(60);
  // The offer, now due, shows when the player comes back to the bird.
  playtest::Hand& hands = visit.Player.Hands;
  ASSERT_TRUE(hands.Tap("Right Arrow"));
  hands.Wait(2);
  ASSERT_TRUE(hands.Tap("Left Arrow"));
  ASSERT_TRUE(visit.RunUntil([] { return Find<BirdBrain>()->WaitingForTouch(); }, 5));
  const int before = visit.Lines;
  // A new line means that a remark has just begun, so the touch that follows takes up the offer in
  // the middle of it.
  ASSERT_TRUE(visit.RunUntil([&] { return visit.Lines > before; }, 30));
  visit.Player.Tickle(0.2f);
  visit.Player.Settle();

  const int talked = visit.Lines;
  visit.RunFor(150);
  // Asks for at least four lines, so a leftover line or two from the talk would not pass for
  // chatter.
  EXPECT_GT(visit.Lines, talked + 3);
}

// A node that starts beside free mode cuts the words of a remark off, and the remark never ends.
// The player who heads for the waterfall leaves it behind, and the bird speaks up again.
TEST(LaterVisit, HeadingForTheWaterfallLetsGoOfARemarkThatNeverEnded) {
  Visit visit({.now = {2024, 5, 15, 14}});
  visit.SetAge(1);
  visit.Play();
  const int before = visit.Lines;
  ASSERT_TRUE(visit.RunUntil([&] { return visit.Lines > before; }, 30));
  // Starts the node straight through the runner, beside free mode, to cut off the remark that the
  // wait above has just seen begin.
  Find<DialogueRunner>()->StartDialogue("IntroFirstPoemComplete");
  ASSERT_TRUE(visit.RunUntil([] { return !Find<DialogueRunner>()->DialogueRunning; }, 30));

  ASSERT_TRUE(visit.Player.Hands.Tap("Left Arrow"));
  visit.Player.Hands.Wait(2);
  ASSERT_TRUE(visit.Player.Hands.Tap("Right Arrow"));
  // Counted after the trip there and back, so that lines spoken on the way do not help the test
  // pass.
  const int cutOff = visit.Lines;
  visit.RunFor(60);
  EXPECT_GT(visit.Lines, cutOff);
}

TEST(LaterVisit, NoChatterFollowsThePlayerIntoARoom) {
  // Both games have one seed, so the first tells when the second will speak up.
  int quietSteps = 0;
  for (const bool leaving : {false, true}) {
    Visit visit;
    visit.SetAge(1);
    visit.Play();
    const size_t heard = visit.Heard.size();
    if (!leaving) {
      // Counts the polls until the bird turns to a new subject. The count lives outside the loop
      // for the second game to use.
      ASSERT_TRUE(visit.RunUntil([&] { return ++quietSteps, visit.Heard.size() > heard; }));
      continue;
    }
    // Stops 15 steps short of the remark: if the first game spoke up at step 400, this one leaves
    // after 385, and the remark would fall due during the change of scene.
    visit.RunFor(static_cast<float>(quietSteps - 15) * Time::STEP);
    Find<SceneCore>()->LoadPoetryScene();
    ASSERT_TRUE(visit.RunUntil([] { return !Find<SceneCore>(); }));
    // Holds for an empty list too, so silence passes as well as the room's own talk.
    EXPECT_THAT(std::vector(visit.Heard.begin() + heard, visit.Heard.end()),
                testing::Each("IntroPoetryScene"));
  }
}

TEST(LaterVisit, ALongAbsenceInTheMiddleOfADrawingPutsTheOptionsBackAndAsksAgain) {
  Visit visit;
  visit.SetAge(1);
  visit.Plan(ActionType::Drawing);
  visit.Start();
  const SceneObject& options = Find<DialogueOptions>()->Object();
  // The place of the options before any talk has moved them, to be compared with their place after
  // the absence.
  const Vec3 rest = options.LocalPosition();
  std::optional<Vec3> afterwards;
  When(visit, Until([] { return Find<SceneCore>()->Drawing(); })).Then(visit, [&] {
    // Just over the 600 seconds at which an absence starts a new visit.
    visit.StayAway(601);
    After(visit, 1, [&] { afterwards = options.LocalPosition(); });
  });
  visit.Player.Settle();
  // An optional without a value equals no position, so this also fails if the drawing was not
  // reached.
  EXPECT_EQ(afterwards, rest);
  EXPECT_THAT(visit.Heard, Contains("UnfinishedIntro"));
  EXPECT_EQ(SaveLoad::GetNumDrawings(), 1);
}

TEST(LaterVisit, AMachineThatSleptWithTheWindowOpenWakesToANewDay) {
  Visit visit;
  visit.SetAge(1);
  visit.Play();
  // Moves the clock from inside the main loop with no pause around it, unlike StayAway, so the
  // game has to notice the jump by itself.
  After(visit, Time::STEP, [] { Clock::Manual().Advance(TimeSpan::FromSeconds(24 * 3600)); });
  RunMainLoop(visit, 5);
  EXPECT_TRUE(visit.RunUntil([] { return MemorySaveLoad::GetAge() == 2; }));
}

TEST(LaterVisit, ALongAbsenceMakesANewVisit) {
  Visit visit;
  visit.SetAge(1);
  visit.Start();
  ASSERT_TRUE(visit.Hear(2));
  for (const int seconds : {599, 601}) {
    // The reference turns false once its object is gone, so it tells whether the scene was
    // replaced: after 599 seconds the same brain is there, after 601 it is not.
    const Ref<BirdBrain> brain = Find<BirdBrain>();
    visit.StayAway(seconds);
    visit.RunFor(3);
    EXPECT_EQ(static_cast<bool>(brain), seconds < 600);
  }
  visit.Player.Settle();
  // The first visit and the one begun by the absence of 601 seconds. The absence of 599 adds none.
  EXPECT_EQ(MemorySaveLoad::GetVisitsPerDay().at(1), 2);
  EXPECT_EQ(visit.Heard.back(), "NotReady");
}

}  // namespace
}  // namespace perch
