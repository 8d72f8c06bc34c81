/*
 * Checks how the bird opens a visit and how its mood and greeting lines are chosen. The tests set
 * up a RememberingGame, alter the saved state or a memory of their own, and ask for the decision.
 * Where chance plays a part they ask many times: DecideOpening must keep to one answer, while
 * GetGreeting must show its whole set of lines.
 */
#include "mind/opening.h"

#include <gtest/gtest.h>

#include "core/save/save_load.h"
#include "mind/greeting_convo.h"
#include "mind/mood_convo.h"
#include "mind/remembering_game.h"
#include "services/forecast.h"

namespace perch {
namespace {

using Saved = MemorySaveLoad;

TEST(Opening, TheFirstRuleThatAppliesWins) {
  using enum Opening;
  const auto nothing = [] {};
  const auto poem = [] { SaveLoad::SavePoemLine("NewYoung1", "line"); };
  const auto asked = [] { Saved::SetMood(true); };
  // A row arranges only what differs from the state RememberingGame sets up. Together the rows
  // give the order: a life talk comes before a sad day, and a sad day before sleep. firstLoad is
  // true unless a row ends in false.
  const struct {
    const char* name;
    int age, hour;
    std::function<void()> arrange;
    Opening expected;
    bool firstLoad = true;
  } cases[] = {
      {"by day", 1, 10, nothing, Ordinary},
      {"at night", 1, 23, nothing, Sleep},
      {"at night, asked already", 1, 23, asked, Sleep},
      {"at night, back from a room", 1, 23, asked, Ordinary, false},
      {"at night, not yet met", 1, 23, [] { Saved::SetNames(false); }, Ordinary},
      {"the first sad day beats sleep", 3, 23, nothing, Sad},
      {"cheered up", 3, 23, [] { Saved::SetSadDay(3, true, true); }, Sleep},
      {"a bird that was put back is still sad later that day", 3, 10,
       [] { Saved::SetSadDay(5, false, false), Saved::SetSadDay(3, true, false); }, Sad},
      {"no sad day before the waterfall", 3, 10, [] { Saved::SetSeenWaterfall(false); }, Ordinary},
      {"two days after a sad day", 5, 10, [] { Saved::SetSadDay(3, true, true); }, Ordinary},
      {"five days after", 9, 10, [] { Saved::SetSadDay(4, true, true); }, Sad},
      {"never sad when old", 12, 10, nothing, Ordinary},
      {"a life talk beats both", 4, 23, [=] { poem(), Saved::SetSeenLifeAge(0); }, LifeTalk},
      {"but needs a poem", 4, 10, [] { Saved::SetSeenLifeAge(0); }, Sad},
      {"after it, neither", 4, 23, [] { Saved::SetMostRecentDayOfLifeChat(4); }, AfterLifeTalk},
      {"day 15 has words to say", 15, 23, nothing, Ordinary},
      {"day 16 has said them", 16, 23, [] { Saved::SetSeenPenultimateConvo(true); }, Sleep},
      {"the farewell", 17, 23, poem, LifeTalk},
      {"after the farewell", 17, 23, [=] { poem(), Saved::SetHadLastDayChat(); }, LastDay},
  };
  for (const auto& each : cases) {
    RememberingGame game(each.age, {2024, 5, 15, each.hour});
    each.arrange();
    EXPECT_EQ(DecideOpening(game.Memory(), each.firstLoad), each.expected) << each.name;
  }
}

TEST(Opening, ADayOfChanceIsSettledOnce) {
  RememberingGame game(7);
  // Day 7 is four days after this one, between the two that gave no sad day above and the five
  // that gave one. Either result may come, so the test asks only that later decisions repeat the
  // first.
  Saved::SetSadDay(3, true, true);
  const Opening first = DecideOpening(game.Memory(), true);
  for (int visit = 0; visit < 30; ++visit) ASSERT_EQ(DecideOpening(game.Memory(), true), first);
}

TEST(Opening, ADayLivedAgainAfterTheAgeWasPutBackKeepsItsRecord) {
  RememberingGame game(3);
  // The age is back at 3 with records for 3 and 5 in place. Deciding must not write day 3 anew, or
  // the cheer-up would be lost.
  Saved::SetSadDay(3, true, true);
  Saved::SetSadDay(5, false, false);
  EXPECT_EQ(DecideOpening(game.Memory(), true), Opening::Ordinary);
  // The cheer-up and the first sad day's talk are each had once a life.
  const std::vector<SadData> days = Saved::GetSadDays();
  ASSERT_EQ(days.size(), 2u);
  EXPECT_TRUE(days[0].Day == 3 && days[0].Sad && days[0].CheeredUp);
}

TEST(MoodConvo, TheReplyFollowsTheHistory) {
  // One sign a day, the last being today's answer: +- is a good day and then a bad one.
  const std::pair<std::string, std::string> cases[] = {
      {"+", "GoodFirst"},        {"-", "BadFirst"},
      {"++", "UsuallyGood"},     {"+-", "UsuallyGoodNotToday"},
      {"-+", "MixButGoodToday"}, {"--+-", "MixButBadToday"},
      {"--", "UsuallyBad"},      {"---+", "UsuallyBadNotToday"}};
  // The age is 5 but the days run from 0, so today's answer is the latest entry, not the one at
  // the bird's age.
  RememberingGame game(5);
  for (const auto& [history, reply] : cases) {
    BirdMemory memory;
    for (int day = 0; day < std::ssize(history); ++day)
      memory.PlayerMoods[day] = history[day] == '+';
    EXPECT_EQ(SubjectOf(MoodConvo::GetBirdMoodResponse(memory).Key), "MoodAnswer" + reply);
  }
}

TEST(MoodConvo, TheQuestionFollowsTheLastAnswer) {
  const struct {
    const char* history;
    const char *question, *good, *bad;
  } cases[] = {{"", "MoodAskFresh", "MoodGood", "MoodBad"},
               {"-+", "MoodAskStillGood", "MoodStillGood", "MoodBadNow"},
               {"+-", "MoodAskStillBad", "MoodBetter", "MoodStillBad"}};
  RememberingGame game(5);
  for (const auto& each : cases) {
    BirdMemory memory;
    // The loop ends at the string's closing zero, so an empty history leaves the memory without
    // moods.
    for (int day = 0; each.history[day]; ++day) memory.PlayerMoods[day] = each.history[day] == '+';
    const MoodConvo::Question question = MoodConvo::GetHowAreYouQuestion(memory);
    EXPECT_EQ(SubjectOf(question.Words.Key), each.question) << each.history;
    EXPECT_EQ(SubjectOf(question.GoodAnswer.Key), each.good) << each.history;
    EXPECT_EQ(SubjectOf(question.BadAnswer.Key), each.bad) << each.history;
  }
}

TEST(GreetingConvo, DatesBeatAbsenceWhichBeatsTheMoon) {
  // The rows sit close to the limits: 96 hours away is a while and 95 is not, three visits are a
  // lot and two are not. In the third row the absence also silences the greeting for many visits.
  const struct {
    DateTime now;
    int hoursAway;
    double moon;
    int visits;
    std::set<std::string> greetings;
  } cases[] = {
      {{2025, 1, 1, 10}, 200, 0.5, 1, {"NewYear"}},
      {{2024, 10, 31, 10}, 1, 0.5, 1, {"Halloween"}},
      {{2024, 5, 15, 10}, 96, 0.5, 3, {"BeenAWhile"}},
      {{2024, 5, 15, 10}, 95, 0.47, 2, {"Wednesday", "GoodMorning"}},
      {{2024, 5, 19, 20}, 1, 0.01, 3, {"NewMoon", "SeenYouALot", "Sunday", "GoodEvening"}},
  };
  for (const auto& each : cases) {
    RememberingGame game(2, each.now);
    Saved::SetLastGreetingDate(each.now.AddHours(-each.hoursAway));
    for (int visit = 0; visit < each.visits; ++visit) Saved::FreshVisitToday();
    Forecast forecast;
    forecast.Currently.MoonPhase = each.moon;
    std::set<std::string> heard;
    // Greetings that apply together are drawn by chance. With four at equal odds, 50 draws miss
    // one about twice in a million: 4 * 0.75^50.
    for (int i = 0; i < 50; ++i) {
      heard.insert(SubjectOf(GreetingConvo::GetGreeting(game.Memory(), &forecast).Key));
    }
    EXPECT_EQ(heard, each.greetings);
  }
}

TEST(GreetingConvo, AGreetingOfNoKnownKindGetsThePlainHello) {
  RememberingGame game(2);
  // An enum can hold a number that none of its names has, so the lookup needs an answer for that
  // too.
  const auto unknown = static_cast<GreetingConvo::Greeting>(17);
  EXPECT_EQ(SubjectOf(GreetingConvo::GetLineForGreeting(unknown, game.Memory()).Key),
            "DefaultGreeting");
}

}  // namespace
}  // namespace perch
