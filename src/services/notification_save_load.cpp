/*
 * Keeps the alerts in the preferences, so that they can be queued again later. An alert has a date
 * and a record, under two keys made from its identifier, and one shared list holds the
 * identifiers. Reading the queue walks that list and takes only alerts that still have both. The
 * numeric ids are kept apart from this, as a counter and as a list of the ids sent to the device.
 * ConvertNotificationKey writes the records and ReadRecord reads them, so the two must change
 * together.
 */
#include "services/notification_save_load.h"

#include <algorithm>

#include "core/save/save_keys.h"
#include "core/save/store.h"
#include "core/util/parse_utils.h"
#include "core/util/text_utils.h"
#include "engine/log.h"
#include "engine/platform/clock.h"
#include "mind/memory_save_load.h"

namespace perch {
namespace {

// The letter of each action type, in the order of ActionType.
constexpr std::string_view TYPE_KEYS = "ncdpsrm";

std::vector<std::string> Identifiers() {
  return PrefsCodec::GetStringArray(SaveKeys::ALL_NOTIF_DATES);
}

std::optional<DateTime> StoredDate(std::string_view identifier) {
  return PrefsCodec::GetDateTime(SaveKeys::GetNotificationDateKey(identifier));
}

// Splits a record into its seven fields. "c|name|data|1|title|message|12" gives an unfinished
// action with the identifier "name" and the id 12. No field may hold a bar, as that would shift
// the ones after it.
std::optional<BirdAction> ReadRecord(std::string_view record) {
  const std::vector<std::string> fields = TextUtils::Split(record, '|');
  // The count is checked first, so that fields[6] is read only where it exists. Too few fields and
  // an unreadable number both end as no id.
  const std::optional<int> id =
      fields.size() < 7 ? std::nullopt : ParseUtils::ParseIntCultureInvariant(fields[6]);
  if (!id) {
    Log::Warning("Skipping the malformed alert record \"{}\"", record);
    return std::nullopt;
  }
  // An unknown type letter does not reject the record; the action gets the type None.
  return BirdAction{.Type = NotificationSaveLoad::KeyToType(fields[0]),
                    .OptionalData = fields[2],
                    .Identifier = fields[1],
                    .Unfinished = fields[3] == "1",
                    .Title = fields[4],
                    .Message = fields[5],
                    .UniqueId = *id};
}

}  // namespace

void NotificationSaveLoad::SaveNotification(const BirdAction& action, const DateTime& date,
                                            int id) {
  const Prefs::OneSave together;
  UpdateNotificationId(action, id);
  PrefsCodec::SetDateTime(SaveKeys::GetNotificationDateKey(action.Identifier), date);
  // Appends on every call, so this method is for new alerts. Changes to a listed one go through
  // UpdateNotificationId, which leaves the date and the list alone.
  store::Append(SaveKeys::ALL_NOTIF_DATES, action.Identifier);
}

void NotificationSaveLoad::UpdateNotification(const BirdAction& action, int uniqueId) {
  Log::Info("<color=orange> Updating Notification: {} to have data: {} and Unfinished? {}</color>",
            ToString(action.Type), action.OptionalData, action.Unfinished ? "True" : "False");
  UpdateNotificationId(action, uniqueId);
}

void NotificationSaveLoad::UpdateNotificationId(const BirdAction& action, int newId) {
  store::SaveString(SaveKeys::GetNotificationInfoKey(action.Identifier),
                    ConvertNotificationKey(action, newId));
}

// Passing false for removeFromKeyList leaves the identifier listed, which suits a caller that
// deletes the whole list itself.
void NotificationSaveLoad::RemoveNotificationDate(const std::string& identifier,
                                                  bool removeFromKeyList) {
  if (HasNotificationDateSaved(identifier)) {
    Prefs::DeleteKey(SaveKeys::GetNotificationDateKey(identifier));
    Prefs::DeleteKey(SaveKeys::GetNotificationInfoKey(identifier));
  }
  std::vector<std::string> identifiers = Identifiers();
  const auto listed = std::ranges::find(identifiers, identifier);
  // An identifier that is not listed leaves the list unwritten; otherwise its first entry goes.
  if (removeFromKeyList && listed != identifiers.end()) {
    identifiers.erase(listed);
    PrefsCodec::SetStringArray(SaveKeys::ALL_NOTIF_DATES, identifiers);
  }
  Prefs::Save();
}

void NotificationSaveLoad::RemoveAllSavedNotificationDates() {
  const Prefs::OneSave together;
  // Walks a copy of the list. With false, the stored list is not rewritten for each alert, and the
  // line below deletes it in one go.
  for (const std::string& identifier : Identifiers()) RemoveNotificationDate(identifier, false);
  Prefs::DeleteKey(SaveKeys::ALL_NOTIF_DATES);
}

std::vector<Notification> NotificationSaveLoad::GetQueuedNotifications() {
  std::vector<Notification> queue;
  for (const std::string& identifier : Identifiers()) {
    const std::string recordKey = SaveKeys::GetNotificationInfoKey(identifier);
    const std::optional<DateTime> date = StoredDate(identifier);
    // An entry without its date or its record is passed over, and stays in the list.
    if (!date || !Prefs::HasKey(recordKey)) continue;
    if (std::optional<BirdAction> action = ReadRecord(Prefs::GetString(recordKey))) {
      // The listed identifier is the one that led to both keys, so it replaces whatever the record
      // itself says.
      action->Identifier = identifier;
      queue.push_back({*action, *date});
    }
  }
  return queue;
}

// Reads the whole queue from the preferences at each call. Both the type and the data must match.
bool NotificationSaveLoad::QueueContainsWaterfallStory() {
  return std::ranges::any_of(GetQueuedNotifications(), [](const Notification& queued) {
    return queued.Action.Type == ActionType::Story &&
           TextUtils::Contains(queued.Action.OptionalData, BirdAction::STORY_WATERFALL);
  });
}

bool NotificationSaveLoad::HasNotificationDateSaved(std::string_view identifier) {
  return Prefs::HasKey(SaveKeys::GetNotificationDateKey(identifier));
}

// A missing date reads as the present moment, unlike in ExtractNotificationData, where it is a
// default DateTime. Ask HasNotificationDateSaved to tell a real date from a missing one.
DateTime NotificationSaveLoad::GetSavedNotificationDate(std::string_view identifier) {
  return StoredDate(identifier).value_or(Clock::Now());
}

std::string NotificationSaveLoad::ConvertNotificationKey(const BirdAction& action, int id) {
  // The d format writes the bool as 1 or 0, and ReadRecord compares that field with "1". Without
  // it the word true would be written and read back as finished.
  return fmt::format("{}|{}|{}|{:d}|{}|{}|{}", TypeToKey(action.Type), action.Identifier,
                     action.OptionalData, action.Unfinished, action.Title, action.Message, id);
}

Notification NotificationSaveLoad::ExtractNotificationData(std::string_view record) {
  const std::optional<BirdAction> action = ReadRecord(record);
  // A malformed record gives a default Notification, after ReadRecord has logged it.
  if (!action) return {};
  return {*action, StoredDate(action->Identifier).value_or(DateTime())};
}

std::string NotificationSaveLoad::TypeToKey(ActionType type) {
  const auto index = static_cast<size_t>(type);
  // A type beyond the seven letters falls back on the first: index 2 gives "d", while 7 gives "n".
  return {TYPE_KEYS[index < TYPE_KEYS.size() ? index : 0]};
}

ActionType NotificationSaveLoad::KeyToType(std::string_view key) {
  const size_t index = TYPE_KEYS.find(TextUtils::ToLower(key));
  // The length matters because find also accepts other keys: an empty one is found at 0, and "cd"
  // at 1. Case does not matter, so "D" gives index 2.
  if (key.size() != 1 || index == std::string_view::npos) return ActionType::None;
  return static_cast<ActionType>(index);
}

// This is the last id given out rather than a true count, since GetId sets it back to 0 when it
// wraps.
int NotificationSaveLoad::GetNumberOfUniqueNotifications() {
  return Prefs::GetInt(SaveKeys::NUM_NOTIFICATIONS);
}

void NotificationSaveLoad::SetNumberOfUniqueNotifications(int number) {
  store::SaveInt(SaveKeys::NUM_NOTIFICATIONS, number);
}

void NotificationSaveLoad::AddUniqueID(int id) { store::Append(SaveKeys::EVERY_NOTIFICATION, id); }

std::vector<int> NotificationSaveLoad::GetEveryUniqueId() {
  return PrefsCodec::GetIntArray(SaveKeys::EVERY_NOTIFICATION);
}

void NotificationSaveLoad::ClearEveryUniqueId() {
  Prefs::DeleteKey(SaveKeys::EVERY_NOTIFICATION);
  Prefs::Save();
}

// True only once: asking also stores the mark that makes later calls false, so the caller must do
// the clearing when it gets true.
bool NotificationSaveLoad::ShouldClear() {
  if (Prefs::HasKey(SaveKeys::CLEARED_ON_ANDROID)) return false;
  store::SaveBool(SaveKeys::CLEARED_ON_ANDROID, true);
  return true;
}

void NotificationSaveLoad::IncrementNotificationsDeliveredToday() {
  // The day is the current age, and GetNotificationsPerDay reads the counts back through the same
  // key function.
  store::Increment(SaveKeys::GetDayAlertsKey(MemorySaveLoad::GetAge()));
}

std::map<int, int> NotificationSaveLoad::GetNotificationsPerDay() {
  return store::GetPerDay(SaveKeys::SEPARATE_DAYS, SaveKeys::GetDayAlertsKey);
}

}  // namespace perch
