/*
 * Schedules notifications against a fake device and compares its pending requests with the saved
 * records, then runs the permission and review prompts. The Alerts fixture hands the fake to the
 * game before each test body, so everything sent to the device lands in its Pending map. Records
 * are kept whether or not notifications are allowed, while the device hears of them only once they
 * are.
 */
#include "services/notifications.h"

#include <gmock/gmock.h>

#include "core/flow/demo_manager.h"
#include "core/save/save_load.h"
#include "core/save/settings_save_load.h"
#include "core/time/game_clock.h"
#include "engine/platform/clock.h"
#include "engine/platform/notifier.h"
#include "engine/scene/world.h"
#include "playtest/player/hand.h"
#include "services/google_play_reviewer.h"
#include "services/notification_bindings.h"
#include "services/notification_save_load.h"
#include "support/test_game.h"

namespace perch {
namespace {

struct FakeNotifier : Notifier {
  bool Available() override { return true; }
  // Keyed by id, so a second request with the same id replaces the first.
  void Schedule(const NotificationRequest& request) override { Pending[request.Id] = request; }
  void Unschedule(const std::string& id) override { Pending.erase(id); }
  void UnscheduleAll() override { Pending.clear(); }

  std::map<std::string, NotificationRequest> Pending;
};

class Alerts : public testing::Test {
protected:
  Alerts() { game.Provide<Notifier>(device); }

  TestGame game;
  std::shared_ptr<FakeNotifier> device = std::make_shared<FakeNotifier>();
  const LocalisedNotificationContent content{"NotifTitle_0_0", "NotifPoemMessage_0_0", "T", "M"};
  // Declared after game, so the clock is read once the game exists. The start is 10:00 on 15 May
  // 2024, which makes this 11:00 on the 16th.
  const DateTime tomorrow = Clock::Now().AddHours(25);
};

TEST_F(Alerts, AreAlwaysRecordedButReachTheDeviceOnlyOnceAllowed) {
  const BirdAction action =
      Notifications::ScheduleNotification(content, tomorrow, {ActionType::Poem});
  EXPECT_EQ(Notifications::GetScheduledNotifications().at(0).Action, action);
  EXPECT_TRUE(device->Pending.empty());

  SettingsSaveLoad::SetAllowNotifications(true);
  GameClock::SetDebugHoursToAdd(24);
  Notifications::QueueAllNotificationsFromSave();
  // Queueing again gave the action a new id, 2. With the clock's debug offset at 24 hours, a
  // notification 25 hours away is due in 1.
  EXPECT_EQ(device->Pending.at("2").DueUnixSeconds, Clock::Now().AddHours(1).ToUnixSeconds());

  // This copy of the action still has the first id.
  Notifications::CancelScheduledNotification(action);
  EXPECT_TRUE(device->Pending.empty());
  EXPECT_TRUE(Notifications::GetScheduledNotifications().empty());
}

TEST_F(Alerts, RedeliveryLeavesTheDeviceWithAllButTheReminders) {
  SettingsSaveLoad::SetAllowNotifications(true);
  Notifications::ScheduleNotification(content, tomorrow, {ActionType::Reminder});
  Notifications::ScheduleNotification(content, tomorrow, {ActionType::Poem});
  // An empty list redelivers nothing and also removes nothing.
  Notifications::RedeliverAllNonReminderNotifications({});
  EXPECT_EQ(device->Pending.size(), 2u);

  Notifications::RedeliverAllNonReminderNotifications(Notifications::GetScheduledNotifications());
  // Reminder 1 is withdrawn for good, while poem 2 is withdrawn and comes back under the next id,
  // 3.
  EXPECT_THAT(device->Pending, testing::ElementsAre(testing::Key("3")));
}

TEST_F(Alerts, IdsWrapBeforeTheyOverflow) {
  // One below the largest 32-bit int, so the next id starts again at 0.
  NotificationSaveLoad::SetNumberOfUniqueNotifications(2147483646);
  EXPECT_EQ(Notifications::ScheduleNotification(content, tomorrow, {ActionType::Poem}).UniqueId, 0);
}

TEST_F(Alerts, TheCalendarBindingNamesItsRequests) {
  SettingsSaveLoad::SetAllowNotifications(true);
  EXPECT_TRUE(NotificationsIOS::HasAuthorisation().Value());
  BirdAction action{ActionType::Music};
  // The call fills in action's identifier, which the cancel below needs. Requests go by that name
  // here, and the numeric id stays 0.
  NotificationsIOS::ScheduleNotification(content, tomorrow, action);
  EXPECT_EQ(device->Pending.at("Music_11_0_16_5_2024").Body, "M");
  EXPECT_EQ(Notifications::GetScheduledNotifications().at(0).Action.UniqueId, 0);
  NotificationsIOS::CancelScheduledNotification(action.Identifier);
  EXPECT_TRUE(device->Pending.empty());
}

TEST(Prompts, EitherAnswerAboutTheLocationLeadsToTheBird) {
  for (const std::string answer : {"UI_Yes", "UI_No"}) {
    TestGame game;
    World& world = World::Current();
    world.Persistent().AddChild("Flow").Add<DemoManager>();
    world.LoadScene(DemoManager::PERMISSIONS_SCENE);
    game.RunFor(8);
    ASSERT_TRUE(playtest::Hand().Tap(answer));
    game.RunFor(1);
    EXPECT_TRUE(world.FindScene(DemoManager::MAIN_SCENE));
    EXPECT_TRUE(SaveLoad::SeenPermissions());
    // Both answers mark the permissions as seen, but only a yes marks the location popup.
    EXPECT_EQ(SettingsSaveLoad::GetLocationPopupSeen(), answer == "UI_Yes");
  }
}

TEST(Prompts, AReviewWithNoStoreIsOnlyLogged) {
  TestGame game;
  World::Current().Persistent().AddChild("Review").Add<GooglePlayReviewer>().RequestReview();
  EXPECT_TRUE(game.Logged.Contains("Error requesting Google Play review: StoreNotFound"));
}

}  // namespace
}  // namespace perch
