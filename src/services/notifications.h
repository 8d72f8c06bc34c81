#pragma once

#include <string>
#include <vector>

#include "engine/async/promise.h"
#include "services/notification.h"

namespace perch {

// The texts of an alert, and the keys from which they can be made again in another language.
struct LocalisedNotificationContent {
  std::string TitleKey;
  std::string MessageKey;
  std::string LocalisedTitle;
  std::string LocalisedMessage;
};

// The bird's planned alerts. Each is always recorded, and is handed to the device only while the
// player allows notifications. Times are on the game clock.
class Notifications {
public:
  // Returns the action as it was recorded, with its identifier, keys and id.
  static BirdAction ScheduleNotification(const LocalisedNotificationContent& content,
                                         const DateTime& time, BirdAction action);
  static void CancelScheduledNotification(const BirdAction& action);
  static void CancelAllScheduledNotifications();
  static void CancelNotificationsButKeepScheduledActions();
  // Hands every record to the device again, with a new id and in the present language.
  static void QueueAllNotificationsFromSave();
  // Leaves the device with these alone, less the reminders. An empty list changes nothing.
  static void RedeliverAllNonReminderNotifications(std::vector<Notification> notifications);
  static void UnscheduleNotification(int id);
  static void ClearDeliveredNotifications();
  static void SetNotificationToUnfinished(BirdAction& action);
  static void IncrementNotificationsDeliveredToday();

  static std::vector<Notification> GetScheduledNotifications();
  static bool QueueContainsWaterfallStory();

  static Promise<bool> HasAuthorisation();
  static Promise<bool> HandleAuthorisation();
  static Promise<bool> RequestAuthorisation();
};

}  // namespace perch
