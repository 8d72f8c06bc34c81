/*
 * Hands alerts to the device in two parallel ways and keeps their saved records. A new alert is
 * named by Describe, passed to Schedule for delivery and then saved; one that comes from the save
 * skips the naming, since it already carries its identifier. If the player has switched
 * notifications off, Schedule returns before it reaches the device, yet the record is still
 * written. The first class works with numeric ids that it draws from a saved counter, the second
 * with the identifier itself.
 */
#include "services/notification_bindings.h"

#include <limits>

#include "core/localisation/localisation_manager.h"
#include "core/save/settings_save_load.h"
#include "core/time/game_clock.h"
#include "engine/app.h"
#include "engine/platform/notification_centre.h"
#include "engine/platform/notifier.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "services/notification_save_load.h"

namespace perch {
namespace {

constexpr const char* SMALL_ICON = "tinybirdyheady";

Notifier& Device() { return App::Current().Get<Notifier>(); }

// The callbacks below belong to static methods, which have no component to own them, so the
// world's persistent owner does.
const Owner& WholeRun() { return World::Current().Persistent(); }

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

// The action keeps the text keys and not the translated texts, so that ContentOf can look the
// texts up afresh when a saved alert is queued again.
void Describe(BirdAction& action, const LocalisedNotificationContent& content,
              const DateTime& date) {
  action.Identifier = Notification::MakeIdentifier(action.Type, date);
  action.Title = content.TitleKey;
  action.Message = content.MessageKey;
}

LocalisedNotificationContent ContentOf(const BirdAction& action) {
  return {action.Title, action.Message, LocalisationManager::GetLocalisedText(action.Title, ""),
          LocalisationManager::GetLocalisedText(action.Message, "")};
}

void DebugDelivery(const BirdAction& action, const LocalisedNotificationContent& content,
                   const DateTime& date, const std::string& id) {
  Log::Info(
      "<color={}> Scheduling Notification: {}:{} | {}:{} | at {}:{} on {}/{}/{} of type {}, {}, "
      "{}, "
      "Unfinished? {}</color>",
      action.Type == ActionType::Reminder ? "green" : "orange", action.Title,
      content.LocalisedTitle, action.Message, content.LocalisedMessage, date.Hour(), date.Minute(),
      date.Day(), date.Month(), date.Year(), ToString(action.Type), id, action.OptionalData,
      TrueOrFalse(action.Unfinished));
}

}  // namespace

void NotificationsAndroid::ScheduleNotification(const LocalisedNotificationContent& content,
                                                const DateTime& date, BirdAction& action) {
  // Spans the writes of the counter, the id list and the record, which belong together.
  const Prefs::OneSave together;
  Describe(action, content, date);
  // This must come before the save, because it sets the UniqueId that the record stores.
  Schedule(action, content, date);
  NotificationSaveLoad::SaveNotification(action, date, action.UniqueId);
}

// Rewrites only the record, which holds the new id. The date and the listed identifier are already
// stored, and SaveNotification would append the identifier to the list again.
void NotificationsAndroid::QueueNotificationFromSave(BirdAction& action, const DateTime& date) {
  Schedule(action, ContentOf(action), date);
  NotificationSaveLoad::UpdateNotificationId(action, action.UniqueId);
}

// Clearing has to come first: it would otherwise take away the alerts just queued, and empty the
// id list that queuing them fills. The vector is a copy because each action in it is given a new
// id.
void NotificationsAndroid::RedeliverNotifications(std::vector<Notification> notifications) {
  const Prefs::OneSave together;
  ClearAllDeliveredNotifications();
  UnscheduleAllUndelivered();
  for (Notification& each : notifications)
    QueueNotificationFromSave(each.Action, each.ScheduledDate);
}

void NotificationsAndroid::UnscheduleAllUndelivered() {
  for (const int id : NotificationSaveLoad::GetEveryUniqueId()) UnscheduleUndelivered(id);
  Device().UnscheduleAll();
  // Emptied last, since the loop above takes its ids from this list.
  NotificationSaveLoad::ClearEveryUniqueId();
}

void NotificationsAndroid::UnscheduleUndelivered(int id) {
  // The id in the same decimal form that Schedule gave to the device, so 12 is "12".
  Device().Unschedule(std::to_string(id));
}

void NotificationsAndroid::CancelDeliveredNotification(int id) {
  Device().Cancel(std::to_string(id));
}

void NotificationsAndroid::ClearAllDeliveredNotifications() { Device().CancelAll(); }

int NotificationsAndroid::GetId() {
  const int last = NotificationSaveLoad::GetNumberOfUniqueNotifications();
  // Starts again at 0 before the int can overflow. With 32 bits, a stored 2147483645 gives
  // 2147483646, and the call after that gives 0.
  const int id = last >= std::numeric_limits<int>::max() - 1 ? 0 : last + 1;
  NotificationSaveLoad::SetNumberOfUniqueNotifications(id);
  return id;
}

void NotificationsAndroid::Schedule(BirdAction& action, const LocalisedNotificationContent& content,
                                    const DateTime& date) {
  // Drawn before the setting is checked, so the caller has a new id to record even when nothing is
  // sent.
  action.UniqueId = GetId();
  const std::string id = std::to_string(action.UniqueId);
  DebugDelivery(action, content, date, id);
  if (!SettingsSaveLoad::GetAllowNotifications()) return;
  // The list names only alerts that go to the device; UnscheduleAllUndelivered works through it.
  NotificationSaveLoad::AddUniqueID(action.UniqueId);
  // The date is on the game clock, so the debug hours come off to give real time. With 5 of them,
  // an alert due at 14:00 is sent for 09:00.
  const int64_t due = date.AddHours(-GameClock::DebugHoursToAdd()).ToUnixSeconds();
  Device().Schedule({id, due, content.LocalisedTitle, content.LocalisedMessage, SMALL_ICON});
}

Promise<bool> NotificationsIOS::RequestAuthorisation() {
  const int options = NotificationCentre::SOUND | NotificationCentre::ALERT;
  // The callback returns what it was given, so the caller's promise still carries the answer after
  // the logging.
  return NotificationCentre::RequestAuthorisation(options).Then(WholeRun(), [](bool granted) {
    Log::Info("RequestAuthorization: {}", TrueOrFalse(granted));
    return granted;
  });
}

Promise<bool> NotificationsIOS::HasAuthorisation() {
  return NotificationCentre::GetSettings().Then(WholeRun(), [](NotificationCentre::Status status) {
    // Indexed by the status, so the names must follow the order of the enum.
    static constexpr const char* NAMES[] = {"NotDetermined", "Denied", "Authorized"};
    Log::Info("Notification Settings:");
    Log::Info("{}", NAMES[static_cast<int>(status)]);
    return status == NotificationCentre::Status::Authorized;
  });
}

void NotificationsIOS::ScheduleNotification(const LocalisedNotificationContent& content,
                                            const DateTime& date, BirdAction& action) {
  Describe(action, content, date);
  Schedule(action, content, date);
  // Requests are named and cancelled by Identifier here, so the record needs no number of its own.
  NotificationSaveLoad::SaveNotification(action, date, 0);
}

void NotificationsIOS::QueueNotificationFromSave(const BirdAction& action, const DateTime& date) {
  Schedule(action, ContentOf(action), date);
}

void NotificationsIOS::CancelScheduledNotification(const std::string& identifier) {
  NotificationCentre::RemovePending({identifier});
}

void NotificationsIOS::CancelAllScheduledNotifications() { NotificationCentre::RemoveAllPending(); }

void NotificationsIOS::Schedule(const BirdAction& action,
                                const LocalisedNotificationContent& content, const DateTime& date) {
  DebugDelivery(action, content, date, action.Identifier);
  if (!SettingsSaveLoad::GetAllowNotifications()) return;
  // Leaves the seconds out: 9:05:40 becomes 9:05, the same precision that the identifier has.
  const DateTime minute(date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute());
  // The answer comes later and is only logged; the caller saves its record without waiting for it.
  NotificationCentre::Add(
      {action.Identifier, content.LocalisedTitle, content.LocalisedMessage, SMALL_ICON, minute})
      .Then(WholeRun(),
            [](bool added) { Log::Info("AddNotificationRequest: {}", TrueOrFalse(added)); });
}

}  // namespace perch
