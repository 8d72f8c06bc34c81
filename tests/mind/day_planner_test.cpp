/*
 * Checks which actions the planner puts into the notification queue, and when. PlanningGame sets
 * up a bird of a given age, time and unlocked actions; its Plan runs the planner on the current
 * queue and splits the result into plans and Reminders. Times that may vary are matched by a
 * range, fixed ones exactly through At. The last tests call other planner functions on hand-made
 * notifications.
 */
#include "mind/day_planner.h"

#include <gmock/gmock.h>

#include "core/save/save_load.h"
#include "core/time/game_clock.h"
#include "mind/remembering_game.h"
#include "services/notifications.h"

namespace perch {
namespace {

using enum ActionType;
using testing::ElementsAre;

DateTime May(int day, int hour, int minute = 0) { return {2024, 5, day, hour, minute}; }

// Both limits are within the range. The listener gets the action and its date, so that a failed
// match shows what was planned.
MATCHER_P3(Planned, type, earliest, latest, "") {
  *result_listener << ToString(arg.Action.Type) << " at " << arg.ScheduledDate.ToString();
  return arg.Action.Type == type && arg.ScheduledDate >= earliest && arg.ScheduledDate <= latest;
}
auto At(ActionType type, DateTime time) { return Planned(type, time, time); }
auto InTheEvening(ActionType type, int day) {
  return Planned(type, May(day, 16), May(day, 18, 49));
}

struct PlanningGame : RememberingGame {
  PlanningGame(int age, DateTime now, std::vector<ActionType> unlocked = {Conversation, Drawing})
      : RememberingGame(age, now) {
    for (const ActionType type : unlocked) MemorySaveLoad::UnlockAction(type);
  }

  // Plans, and gives the queue without its reminders, which are left in Reminders.
  std::vector<Notification> Plan() {
    // The queue goes in as it stands, so a second call shows whether planning twice adds anything.
    DayPlanner::ScheduleQueue(Memory(), GameClock::Now(), DayPlanner::ReadQueue());
    std::vector<Notification> plans;
    Reminders.clear();
    for (const Notification& alert : DayPlanner::ReadQueue()) {
      (alert.Action.Type == Reminder ? Reminders : plans).push_back(alert);
    }
    return plans;
  }

  std::vector<Notification> Reminders;
};

TEST(DayPlanner, PlansTheEveningAndTheNextMorningWithRemindersAfterThem) {
  PlanningGame game(2, May(1, 10));
  game.Plan();
  // Planning again adds nothing, and replaces the reminders.
  const auto plans = game.Plan();
  ASSERT_EQ(plans.size(), 2u);
  // The morning takes its minute from the evening before: 17:20 is followed by 9:20. The size is
  // asserted first because plans[0] is read here.
  EXPECT_THAT(plans, ElementsAre(InTheEvening(Conversation, 1),
                                 At(Drawing, May(2, 9, plans[0].ScheduledDate.Minute()))));
  const auto on = [](int day) { return Planned(Reminder, May(day, 9), May(day, 17, 49)); };
  // Two, seven and 21 days after the last plan, which is on the 2nd.
  EXPECT_THAT(game.Reminders, ElementsAre(on(4), on(9), on(23)));
}

TEST(DayPlanner, LeavesTodayAloneInTheAfternoonAndAfterALifeTalk) {
  for (const int hour : {14, 8}) {
    PlanningGame game(4, May(1, hour, 7));
    if (hour == 8) MemorySaveLoad::SetMostRecentDayOfLifeChat(4);
    // Nothing is planned for the 1st at 14:07, nor at 8:07 once the life talk was had at this age.
    // The first plan takes its minute from the present time.
    EXPECT_THAT(game.Plan(), ElementsAre(At(Conversation, May(2, 9, 7)), InTheEvening(Drawing, 2)));
  }
}

TEST(DayPlanner, FillsUpBehindWhatIsQueued) {
  PlanningGame game(2, May(1, 10));
  Notifications::ScheduleNotification({"t", "m"}, May(2, 17, 20), {Poem});
  // One action is queued already, so just one more is added, on the morning after it and with its
  // minute.
  EXPECT_THAT(game.Plan(), ElementsAre(At(Poem, May(2, 17, 20)), At(Conversation, May(3, 9, 20))));
}

TEST(DayPlanner, AStoryComesBeforeTheCycle) {
  const struct {
    bool weather, waterfall;
    int hour;
    std::string story;
    DateTime earliest, latest;
  } cases[] = {{false, false, 10, "WEATH", May(1, 14), May(1, 16)},
               {false, false, 14, "WEATH", May(2, 9), May(2, 9)},
               {true, false, 10, "WFALL", May(2, 9), May(2, 9)},
               {true, true, 10, "YED", May(2, 9), May(2, 9)}};
  for (const auto& each : cases) {
    PlanningGame game(9, May(1, each.hour));
    MemorySaveLoad::SetSeenLifeAge(0);
    MemorySaveLoad::SetSeenWeather(each.weather);
    MemorySaveLoad::SetSeenWaterfall(each.waterfall);
    SaveLoad::SavePoemLine("NewYoung1", "line");
    game.Plan();
    const auto plans = game.Plan();
    // Even after two rounds of planning the story stands alone, with no action from the cycle
    // beside it.
    ASSERT_THAT(plans, ElementsAre(Planned(Story, each.earliest, each.latest)));
    EXPECT_EQ(plans[0].Action.OptionalData, each.story);
  }
}

TEST(DayPlanner, TheCycleWrapsAndRewinds) {
  PlanningGame game(2, May(1, 10), {Conversation, Music});
  MemorySaveLoad::SetActionQueuePos(24);
  EXPECT_EQ(game.Plan().at(1).Action.Type, Conversation);
  EXPECT_EQ(MemorySaveLoad::GetActionQueuePos(), 1);
  DayPlanner::RewindQueue(2);
  // The cycle has 27 places, 0 to 26, so two steps back from 1 pass 0 and land on 26.
  EXPECT_EQ(MemorySaveLoad::GetActionQueuePos(), 26);
}

TEST(DayPlanner, PlansNothingWithoutAnUnlockedTypeOrATomorrow) {
  EXPECT_TRUE(PlanningGame(2, May(1, 10), {Story}).Plan().empty());
  for (const int age : {17, 18}) {
    PlanningGame game(age, May(1, 10));
    EXPECT_TRUE(game.Plan().empty() && game.Reminders.empty());
  }
}

TEST(DayPlanner, DropsADamagedRecordAndTurnsTodaysMusicIntoTalk) {
  PlanningGame game(2, May(1, 10));
  Notifications::ScheduleNotification({"t", "m"}, May(1, 9), {None});
  Notifications::ScheduleNotification({"t", "m"}, May(1, 17), {Music});
  Notifications::ScheduleNotification({"t", "m"}, May(2, 9), {Music});
  DayPlanner::AdjustAlertIfItsMusic(game.Memory(), May(1, 10));
  // The record without an action goes. Today's music becomes a conversation at the same time and
  // now stands last in the list, while tomorrow's stays music.
  EXPECT_THAT(Notifications::GetScheduledNotifications(),
              ElementsAre(At(Music, May(2, 9)), At(Conversation, May(1, 17))));
}

TEST(DayPlanner, AnActionIsReadyWhenDueOrEarlyOnItsMorning) {
  RememberingGame game(2);
  // Something due before noon is ready from 5:00 that day; due at 12:00, it has to wait for its
  // time. What was due yesterday evening is still ready after midnight.
  const std::tuple<DateTime, DateTime, size_t> cases[] = {
      {May(2, 9, 30), May(2, 4, 59), 0}, {May(2, 11, 59), May(2, 5), 1},
      {May(2, 12), May(2, 11, 59), 0},   {May(2, 12), May(2, 12, 1), 1},
      {May(2, 9), May(1, 23), 0},        {May(1, 18), May(2, 1), 1}};
  for (const auto& [due, now, ready] : cases) {
    EXPECT_EQ(DayPlanner::ReadyActions(game.Memory(), now, {{{Drawing}, due}}).size(), ready)
        << due.ToString() << " at " << now.ToString();
  }
}

}  // namespace
}  // namespace perch
