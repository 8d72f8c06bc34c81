/*
 * Saves notification records through NotificationSaveLoad and checks both the exact stored text
 * and what is read back from it. The Save helper builds an action whose identifier comes from its
 * type and due time, and returns it for comparison.
 */
#include "services/notification_save_load.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace perch {
namespace {

using Records = NotificationSaveLoad;

BirdAction Save(ActionType type, const DateTime& due, const std::string& data = "") {
  const BirdAction action{type, data, Notification::MakeIdentifier(type, due), true, "T", "M", 12};
  Records::SaveNotification(action, due, action.UniqueId);
  return action;
}

TEST(NotificationRecords, AreStoredToTheByteAndReadBack) {
  TestGame game;
  const DateTime due(2021, 5, 2, 18);
  const BirdAction reminder = Save(ActionType::Reminder, due);
  // The fields are type letter, identifier, data (empty here), unfinished flag, title, message and
  // id. The identifier gives hour, minute, day, month and year, so 18:00 on 2 May 2021 becomes
  // 18_0_2_5_2021.
  EXPECT_EQ(Prefs::GetString("nDReminder_18_0_2_5_2021"), "r|Reminder_18_0_2_5_2021||1|T|M|12");
  EXPECT_EQ(game.Store->Commits, 1);
  EXPECT_FALSE(Records::QueueContainsWaterfallStory());

  const BirdAction story = Save(ActionType::Story, due, "WFALLNewYoung1");
  EXPECT_TRUE(Records::QueueContainsWaterfallStory());
  Records::RemoveNotificationDate(story.Identifier, true);
  const std::vector<Notification> queue = Records::GetQueuedNotifications();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0].Action, reminder);
  EXPECT_EQ(queue[0].ScheduledDate, due);

  Records::RemoveAllSavedNotificationDates();
  EXPECT_TRUE(game.Store->Saved.empty());
}

TEST(NotificationRecords, MalformedOnesAreLoggedAndSkipped) {
  TestGame game;
  const BirdAction action = Save(ActionType::Poem, {2021, 5, 2, 18});
  // An empty record, one that is a field short, and one whose id is no number.
  for (const char* record : {"", "p|id||0|T|M", "p|id||0|T|M|twelve"}) {
    LogCapture log;
    Prefs::SetString("nD" + action.Identifier, record);
    EXPECT_TRUE(Records::GetQueuedNotifications().empty()) << record;
    EXPECT_EQ(log.Warnings.size(), 1u);
    EXPECT_EQ(Records::ExtractNotificationData(record).Action, BirdAction());
  }
  // A capital type letter is accepted, but "true" does not count as a set flag.
  const BirdAction odd = Records::ExtractNotificationData("C|id||true|T|M|3").Action;
  EXPECT_EQ(odd.Type, ActionType::Conversation);
  EXPECT_FALSE(odd.Unfinished);
}

}  // namespace
}  // namespace perch
