/*
 * Keeps two places in step: the saved records, reached through NotificationSaveLoad, and the
 * device's own queue, reached through NotificationsAndroid. Questions about what is planned are
 * answered from the records and not from the device. Cancelling clears both places, while the
 * calls that only unschedule leave the records alone, so that the queue can be rebuilt from them
 * later.
 */
#include "services/notifications.h"

#include "core/save/settings_save_load.h"
#include "engine/log.h"
#include "engine/platform/prefs.h"
#include "services/notification_bindings.h"
#include "services/notification_save_load.h"

namespace perch {

BirdAction Notifications::ScheduleNotification(const LocalisedNotificationContent& content,
                                               const DateTime& time, BirdAction action) {
  NotificationsAndroid::ScheduleNotification(content, time, action);
  return action;
}

void Notifications::CancelScheduledNotification(const BirdAction& action) {
  // The caller's copy may date from before the alert was queued again under another id.
  for (const Notification& stored : GetScheduledNotifications()) {
    if (stored.Action.Identifier == action.Identifier &&
        stored.Action.UniqueId != action.UniqueId) {
      // If the caller holds id 4 and the record says 9, then 9 is withdrawn here and 4 after the
      // loop.
      UnscheduleNotification(stored.Action.UniqueId);
    }
  }
  UnscheduleNotification(action.UniqueId);
  // Comes last, because the loop finds the newer id in the very record that this removes.
  NotificationSaveLoad::RemoveNotificationDate(action.Identifier, true);
}

void Notifications::CancelAllScheduledNotifications() {
  NotificationsAndroid::UnscheduleAllUndelivered();
  NotificationSaveLoad::RemoveAllSavedNotificationDates();
}

// The records stay, so QueueAllNotificationsFromSave can hand the same alerts over again.
void Notifications::CancelNotificationsButKeepScheduledActions() {
  NotificationsAndroid::UnscheduleAllUndelivered();
}

void Notifications::QueueAllNotificationsFromSave() {
  if (!SettingsSaveLoad::GetAllowNotifications()) return;
  // Named so that it lives until the function returns and spans the whole loop; an unnamed
  // temporary would be destroyed at once.
  const Prefs::OneSave together;
  for (Notification& stored : GetScheduledNotifications()) {
    NotificationsAndroid::QueueNotificationFromSave(stored.Action, stored.ScheduledDate);
  }
}

void Notifications::RedeliverAllNonReminderNotifications(std::vector<Notification> notifications) {
  if (notifications.empty()) return;
  // The list is this function's own, so the caller's copy keeps its reminders. The test for an
  // empty list comes before this, so a list of nothing but reminders still goes on, as an empty
  // one.
  std::erase_if(notifications,
                [](const auto& each) { return each.Action.Type == ActionType::Reminder; });
  NotificationsAndroid::RedeliverNotifications(std::move(notifications));
}

void Notifications::UnscheduleNotification(int id) {
  NotificationsAndroid::UnscheduleUndelivered(id);
}

void Notifications::ClearDeliveredNotifications() {
  NotificationsAndroid::ClearAllDeliveredNotifications();
}

void Notifications::SetNotificationToUnfinished(BirdAction& action) {
  // Set before the write, so that the record is made from the changed action; the caller's object
  // changes too.
  action.Unfinished = true;
  NotificationSaveLoad::UpdateNotification(action, action.UniqueId);
}

void Notifications::IncrementNotificationsDeliveredToday() {
  NotificationSaveLoad::IncrementNotificationsDeliveredToday();
}

std::vector<Notification> Notifications::GetScheduledNotifications() {
  return NotificationSaveLoad::GetQueuedNotifications();
}

bool Notifications::QueueContainsWaterfallStory() {
  return NotificationSaveLoad::QueueContainsWaterfallStory();
}

Promise<bool> Notifications::HasAuthorisation() { return Promise<bool>::Resolved(true); }

Promise<bool> Notifications::HandleAuthorisation() {
  Log::Info("HANDLE AUTHORISATION");
  return Promise<bool>::Resolved(false);
}

Promise<bool> Notifications::RequestAuthorisation() {
  Log::Info("REQUESTING AUTHORISATION");
  SettingsSaveLoad::SetNotificationPopupSeen(true);
  return Promise<bool>::Resolved(true);
}

}  // namespace perch
