/*
 * Checks how the bird's age and daily records follow the calendar. VisitAfter plays one visit by
 * moving a manual clock and building the memory afresh, so the age has to come from what was
 * stored. The MemorySaveLoad tests skip the visits and set the age directly.
 */
#include "mind/bird_memory.h"

#include <gmock/gmock.h>

#include "core/bird_core.h"
#include "core/save/prefs_codec.h"
#include "core/save/save_load.h"
#include "engine/platform/manual_clock.h"
#include "mind/memory_save_load.h"
#include "support/test_game.h"

namespace perch {
namespace {

using testing::ElementsAre;
using testing::Pair;

BirdMemory& VisitAfter(double hours) {
  Clock::Manual().Advance(TimeSpan::FromHours(hours));
  // With the old memory still in place, no new visit would be counted. The next call drops the
  // memory again, so the returned reference is to be read at once.
  BirdCore::Get().Memory = nullptr;
  return BirdCore::Get().EnsureMemory();
}

TEST(BirdMemory, TheAgeRisesOnceForEachVisitedDate) {
  TestGame game({.now = {2024, 10, 25, 22}});
  ManualClock& clock = Clock::Manual();
  EXPECT_EQ(VisitAfter(0).HoursApart, -1);
  BirdCore::Get().Memory->ResetAgeAndVisits();
  EXPECT_EQ(VisitAfter(1.9).DaysOld, 0);
  EXPECT_EQ(VisitAfter(0.2).DaysOld, 1) << "across midnight";

  clock.ChangeUtcOffsetAt({2024, 10, 27, 3}, TimeSpan::FromHours(-1));
  EXPECT_EQ(VisitAfter(24).DaysOld, 2);
  // The clock goes back an hour on the 27th, so 24.5 hours after 00:06 it is 23:36 on the same
  // date.
  EXPECT_EQ(VisitAfter(24.5).DaysOld, 2) << "a date of 25 hours";
  EXPECT_EQ(VisitAfter(12).DaysOld, 3);

  clock.SetUtcOffset(TimeSpan::FromHours(9));
  EXPECT_EQ(VisitAfter(0).DaysOld, 3) << "another zone on the same date";
  clock.SetUtcOffset(TimeSpan::FromHours(13));
  EXPECT_EQ(VisitAfter(0).DaysOld, 4) << "a zone where it is tomorrow";
  EXPECT_EQ(VisitAfter(7 * 24 + 2).DaysOld, 5) << "a week away";

  const BirdMemory& memory = *BirdCore::Get().Memory;
  // 170 hours have passed, of which the seven whole days are left out.
  EXPECT_EQ(memory.HoursApart, 2);
  EXPECT_THAT(memory.VisitsEachDay,
              ElementsAre(Pair(0, 2), Pair(1, 1), Pair(2, 2), Pair(3, 2), Pair(4, 1), Pair(5, 1)));
}

TEST(BirdMemory, AFlightWestIntoYesterdayCostsNoDay) {
  TestGame game({.now = {2024, 5, 15, 23}});
  VisitAfter(0);
  EXPECT_EQ(VisitAfter(2).DaysOld, 2);
  Clock::Manual().SetUtcOffset(TimeSpan::FromHours(-6));
  EXPECT_EQ(VisitAfter(1).DaysOld, 2) << "the 15th again";
  EXPECT_EQ(VisitAfter(12).DaysOld, 2) << "the 16th again";
  EXPECT_EQ(VisitAfter(24).DaysOld, 3);
}

TEST(BirdMemory, AClockThatWasFarAheadDoesNotStopTheAgeOnceItIsPutRight) {
  TestGame game({.now = {2031, 1, 1, 12}});
  VisitAfter(0);
  Clock::Manual().Set({2024, 5, 15, 12});
  // A date years back counts as new, unlike the one day of the flight west, or the age would stand
  // still until 2031.
  EXPECT_EQ(VisitAfter(0).DaysOld, 2);
  EXPECT_EQ(VisitAfter(24).DaysOld, 3);
}

TEST(BirdMemory, AVisitIsOneSaveAndFollowsTheGameClock) {
  TestGame game;
  VisitAfter(0);
  // This moves the game's clock a day on while the manual clock stands still.
  SaveLoad::SetDebugHours(24);
  const int commits = game.Store->Commits;
  EXPECT_EQ(VisitAfter(0).DaysOld, 2);
  EXPECT_EQ(game.Store->Commits, commits + 1);
}

TEST(MemorySaveLoad, TheLifeSpanFollowsTheStoredAge) {
  TestGame game;
  std::string stages;
  std::string days;
  for (int age = 0; age <= 20; ++age) {
    MemorySaveLoad::SetAge(age);
    stages += std::to_string(SaveLoad::GetCurrentAgeStage(age));
    if (MemorySaveLoad::SecondPenultimateLastDay()) days += fmt::format("{}:third-last ", age);
    if (MemorySaveLoad::PenultimateLastDay()) days += fmt::format("{}:second-last ", age);
    if (MemorySaveLoad::LastDay()) days += fmt::format("{}:last ", age);
    if (MemorySaveLoad::FirstDayOfEmptiness()) days += fmt::format("{}:empty ", age);
    EXPECT_EQ(MemorySaveLoad::BirdIsDead(), age >= 18);
    EXPECT_EQ(MemorySaveLoad::ReadyForTheEgg(), age >= 19);
  }
  // One digit for each age from 0 to 20: stage 2 begins at age 4, stage 3 at 8 and stage 4 at 12.
  EXPECT_EQ(stages, "111122223333444444444");
  EXPECT_EQ(days, "15:third-last 16:second-last 17:last 18:empty ");
}

TEST(MemorySaveLoad, ADayHasOneMoodAndOneSadRecord) {
  TestGame game;
  MemorySaveLoad::SetAge(3);
  MemorySaveLoad::SetMood(true);
  MemorySaveLoad::SetMood(false);
  MemorySaveLoad::StartedSinging();
  MemorySaveLoad::StartedSinging();
  EXPECT_THAT(MemorySaveLoad::GetMoods(), ElementsAre(Pair(3, false)));
  EXPECT_THAT(MemorySaveLoad::GetSingingDays(), ElementsAre(Pair(3, 2)));

  PrefsCodec::SetStringArray("nSd", {"4,1,0", "", "x,1,1", "5,1"});
  MemorySaveLoad::SetSadDay(6, false, false);
  MemorySaveLoad::SetSadDay(4, true, true);
  EXPECT_THAT(PrefsCodec::GetStringArray("nSd"), ElementsAre("4,1,1", "6,0,0"));
  // Three of the four stored records are damaged: one is empty, one has no numeric day and one is
  // a field short. The first write drops them, so the second has nothing more to warn of.
  EXPECT_EQ(game.Logged.Warnings.size(), 3u);
}

}  // namespace
}  // namespace perch
