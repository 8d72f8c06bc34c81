#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/notification.h"

namespace perch {

// The stored alerts. They are the bird's own list of plans, kept whether or not the device may show
// them, and the system's notifications are rebuilt from them. Every write is saved at once.
class NotificationSaveLoad {
public:
  static void SaveNotification(const BirdAction& action, const DateTime& date, int id);
  static void UpdateNotification(const BirdAction& action, int uniqueId);
  static void UpdateNotificationId(const BirdAction& action, int newId);
  static void RemoveNotificationDate(const std::string& identifier, bool removeFromKeyList);
  static void RemoveAllSavedNotificationDates();

  // In the order they were saved, without those that are incomplete or malformed.
  static std::vector<Notification> GetQueuedNotifications();
  static bool QueueContainsWaterfallStory();
  static bool HasNotificationDateSaved(std::string_view identifier);
  // The present time when none is stored.
  static DateTime GetSavedNotificationDate(std::string_view identifier);

  // The text of a record, and back. A malformed record gives an action of type None.
  static std::string ConvertNotificationKey(const BirdAction& action, int id);
  static Notification ExtractNotificationData(std::string_view record);
  static std::string TypeToKey(ActionType type);
  static ActionType KeyToType(std::string_view key);

  // The ids handed to the device: the last one, and all since the list was cleared.
  static int GetNumberOfUniqueNotifications();
  static void SetNumberOfUniqueNotifications(int number);
  static void AddUniqueID(int id);
  static std::vector<int> GetEveryUniqueId();
  static void ClearEveryUniqueId();

  // True only the first time that it is ever asked.
  static bool ShouldClear();

  static void IncrementNotificationsDeliveredToday();
  static std::map<int, int> GetNotificationsPerDay();
};

}  // namespace perch
