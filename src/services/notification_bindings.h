#pragma once

#include "services/notifications.h"

namespace perch {

// Binds the alerts to a device that numbers its notifications and fires each after a delay. This is
// the binding that Notifications uses.
class NotificationsAndroid {
public:
  // These give the action its new id, and record it.
  static void ScheduleNotification(const LocalisedNotificationContent& content,
                                   const DateTime& date, BirdAction& action);
  static void QueueNotificationFromSave(BirdAction& action, const DateTime& date);
  // Clears the device of every notification, shown or pending, and hands it these alone.
  static void RedeliverNotifications(std::vector<Notification> notifications);

  static void UnscheduleAllUndelivered();
  static void UnscheduleUndelivered(int id);
  static void CancelDeliveredNotification(int id);
  static void ClearAllDeliveredNotifications();

private:
  static int GetId();
  static void Schedule(BirdAction& action, const LocalisedNotificationContent& content,
                       const DateTime& date);
};

// Binds the same alerts to a notification centre, which names its requests and fires each at a
// calendar time. It keeps the same records, with an id of 0.
class NotificationsIOS {
public:
  static Promise<bool> RequestAuthorisation();
  static Promise<bool> HasAuthorisation();

  static void ScheduleNotification(const LocalisedNotificationContent& content,
                                   const DateTime& date, BirdAction& action);
  static void QueueNotificationFromSave(const BirdAction& action, const DateTime& date);
  static void CancelScheduledNotification(const std::string& identifier);
  static void CancelAllScheduledNotifications();

private:
  static void Schedule(const BirdAction& action, const LocalisedNotificationContent& content,
                       const DateTime& date);
};

}  // namespace perch
