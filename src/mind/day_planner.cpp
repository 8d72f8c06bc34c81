/*
 * Plans what the bird will want to do and when, and tells which plans are due. Each plan is a
 * scheduled notification that carries an action, so the list of notifications is also the queue of
 * actions. ScheduleQueue extends what is already planned: a story has precedence, otherwise a
 * repeating cycle of actions fills the free places, and reminders follow. ReadyActions then picks
 * from the queue by the clock. The place in the cycle is stored, so planning goes on from there at
 * the next visit.
 */
#include "mind/day_planner.h"

#include <algorithm>

#include "core/bird_config.h"
#include "core/localisation/localisation_manager.h"
#include "core/util/text_utils.h"
#include "engine/math/random.h"
#include "engine/platform/prefs.h"
#include "mind/bird_memory.h"
#include "mind/growing_up_convo.h"
#include "mind/memory_save_load.h"
#include "services/notification_save_load.h"
#include "services/notifications.h"
#include "speech/bird_words.h"
#include "speech/dialogue_config.h"

namespace perch {
namespace {

// From this hour on, the evening is too near for a new plan.
constexpr int AFTERNOON_HOUR = 14;
// Later than AFTERNOON_HOUR, so a plan made from an earlier hour of the same day lies ahead.
constexpr int FIRST_EVENING_HOUR = 16;
// An early riser need not wait for the plans of the morning.
constexpr int EARLY_HOUR = 5;
// The whole hour belongs to the morning: a plan for 11:50 still counts.
constexpr int LAST_MORNING_HOUR = 11;

// Each character of ACTION_QUEUE stands for one action.
constexpr int CYCLE_LENGTH = DayPlanner::ACTION_QUEUE.size();
// Read with the index of REMINDER_DAYS, so there must be a message for each entry there.
constexpr Phrase REMINDER_MESSAGES[] = {BirdWords::NotifReminderMessage,
                                        BirdWords::NotifReminderMidMessage,
                                        BirdWords::NotifReminderLongMessage};

// Moves a day ahead and then to the earliest hour, keeping the minutes: from 15:20 it lands at 20
// past that hour tomorrow.
DateTime TomorrowMorning(const DateTime& time) {
  return time.AddDays(1).AddHours(BirdConfig::EARLIEST_ALERT_HOUR - time.Hour());
}

DateTime RandomTimeOn(const DateTime& day, int firstHour, int lastHour) {
  const DateTime hour = day.Date().AddHours(Random::Range(firstHour, lastHour + 1));
  // At 50 minutes or fewer, the time stays within the hour that was drawn.
  return hour.AddMinutes(Random::Range(0, 50));
}

DateTime ThisEvening(const DateTime& time) {
  return RandomTimeOn(time, FIRST_EVENING_HOUR, BirdConfig::LATEST_ALERT_HOUR);
}

// When too little of the day is left for the minimum gap, the plan moves to tomorrow. Otherwise it
// falls at least that gap from now and at least an hour short of the latest hour.
DateTime LaterTodayOrTomorrow(const DateTime& time) {
  const int hoursLeft = BirdConfig::LATEST_ALERT_HOUR - time.Hour();
  if (hoursLeft <= BirdConfig::MIN_ALERT_GAP) return TomorrowMorning(time);
  return time.AddHours(Random::Range(BirdConfig::MIN_ALERT_GAP, hoursLeft - 1));
}

Phrase MessageFor(ActionType type) {
  switch (type) {
    case ActionType::Poem: return BirdWords::NotifPoemMessage;
    case ActionType::Story: return BirdWords::NotifStoryMessage;
    case ActionType::Music: return BirdWords::NotifMusicMessage;
    // Drawings share the message of conversations. Reminders bring their own through the longer
    // Schedule.
    default: return BirdWords::NotifConvoMessage;
  }
}

void Schedule(const BirdMemory& memory, const BirdAction& action, const DateTime& time,
              Phrase message) {
  const std::string titleKey = BirdWords::NotifTitle(memory).Key + "_0";
  const std::string messageKey = message(memory).Key + "_0";
  Notifications::ScheduleNotification(
      {titleKey, messageKey, LocalisationManager::GetLocalisedText(titleKey, ""),
       LocalisationManager::GetLocalisedText(messageKey, "")},
      time, action);
}

void Schedule(const BirdMemory& memory, const BirdAction& action, const DateTime& time) {
  Schedule(memory, action, time, MessageFor(action.Type));
}

// True when a story is now in the queue.
bool ScheduleStoryEvents(const BirdMemory& memory, const DateTime& time,
                         const std::vector<Notification>& previous) {
  // One story at a time: a story that is still queued blocks the next, and the cycle as well.
  for (const Notification& alert : previous) {
    if (alert.Action.Type != ActionType::Story) continue;
    Log::Info("Scheduled story already!!!! {}", alert.Action.OptionalData);
    return true;
  }
  // The same order in which PlayStoryAction checks the memory: weather, waterfall, then the stages
  // of life. The weather may still come today, the others wait for tomorrow morning.
  if (memory.SeenWaterfall) {
    const auto stage = GrowingUpConvo::ReadyForAgeStage(memory);
    // No story is due, so the caller fills the queue from the cycle.
    if (!stage) return false;
    Schedule(memory, {ActionType::Story, GrowingUpConvo::GetLifeConvoForAgeStage(*stage)},
             TomorrowMorning(time));
  } else if (memory.SeenWeather) {
    Schedule(memory, {ActionType::Story, DayPlanner::STORY_WATERFALL}, TomorrowMorning(time));
  } else {
    Schedule(memory, {ActionType::Story, DayPlanner::STORY_WEATHER}, LaterTodayOrTomorrow(time));
  }
  return true;
}

// Finds the next unlocked type in the cycle and stores the place after it. After one full round
// without a match it gives nothing and leaves the stored place alone.
std::optional<ActionType> DecideNextActionFromQueue() {
  const std::vector<ActionType> unlocked = MemorySaveLoad::GetUnlockedActions();
  int position = MemorySaveLoad::GetActionQueuePos();
  for (int tries = 0; tries < CYCLE_LENGTH; ++tries) {
    // The stored place may be one past the end after the last action was taken, and it starts over
    // here.
    if (position < 0 || position >= CYCLE_LENGTH) position = 0;
    const auto type =
        NotificationSaveLoad::KeyToType(DayPlanner::ACTION_QUEUE.substr(position++, 1));
    if (std::ranges::count(unlocked, type) == 0) continue;
    MemorySaveLoad::SetActionQueuePos(position);
    return type;
  }
  return std::nullopt;
}

// Gives the time of the last plan.
DateTime ScheduleCycleAlerts(const BirdMemory& memory, const DateTime& now, DateTime time,
                             int count) {
  // The day of a talk about life holds nothing else.
  const bool restToday = MemorySaveLoad::GetAge() == MemorySaveLoad::GetMostRecentDayOfLifeChat();
  // A full queue gives a count of 0 or less, and the time then comes back unchanged.
  for (int i = 0; i < count; ++i) {
    const auto type = DecideNextActionFromQueue();
    if (!type) break;
    if (restToday) {
      time = i == 0 ? TomorrowMorning(now) : ThisEvening(now.AddDays(1));
    } else {
      // Mornings and evenings alternate: from 10:00 the first plan falls this evening, the next
      // tomorrow morning, and the one after that tomorrow evening.
      time = time.Hour() >= AFTERNOON_HOUR ? TomorrowMorning(time) : ThisEvening(time);
    }
    Schedule(memory, {*type}, time);
  }
  return time;
}

void ScheduleReminders(const BirdMemory& memory, DateTime day) {
  for (size_t i = 0; i < BirdConfig::REMINDER_DAYS.size(); ++i) {
    // Each entry is a gap from the previous reminder, not from today: gaps of 2 and 3 days would
    // give reminders 2 and 5 days after the starting day.
    day = day.AddDays(BirdConfig::REMINDER_DAYS[i]);
    const DateTime time =
        RandomTimeOn(day, BirdConfig::EARLIEST_ALERT_HOUR, BirdConfig::LATEST_ALERT_HOUR - 1);
    Schedule(memory, {ActionType::Reminder}, time, REMINDER_MESSAGES[i]);
  }
}

// Removes the plans from the given list and from the scheduled notifications, so that the two stay
// in step.
void CancelAllOfType(std::vector<Notification>& queue, ActionType type) {
  std::erase_if(queue, [type](const Notification& alert) {
    if (alert.Action.Type == type) Notifications::CancelScheduledNotification(alert.Action);
    return alert.Action.Type == type;
  });
}

}  // namespace

std::vector<Notification> DayPlanner::ReadQueue() {
  std::vector<Notification> queue = Notifications::GetScheduledNotifications();
  // Reading also tidies up: plans without an action are cancelled and do not reach the callers.
  CancelAllOfType(queue, ActionType::None);
  return queue;
}

std::vector<BirdAction> DayPlanner::ReadyActions(const BirdMemory& memory, const DateTime& now,
                                                 const std::vector<Notification>& queue) {
  // The last day ignores the queue. The final poem is all there is, once the poetry room has been
  // seen and until that poem has been heard.
  if (MemorySaveLoad::LastDay()) {
    if (!MemorySaveLoad::GetSeenPoetry() || MemorySaveLoad::SeenFinalPoem()) return {};
    const char* name = DialogueConfig::FINAL_POEM_START_NODE;
    return {{ActionType::Poem, name, name}};
  }
  // The day of a talk about life offers nothing more, even if plans are overdue.
  if (MemorySaveLoad::BirdIsDead() || memory.MostRecentDayOfLifeChat == memory.DaysOld) return {};

  std::vector<BirdAction> ready;
  for (const auto& [action, due] : queue) {
    // A plan for 9:30 is ready at 6:00 on the same day, but not at 4:00. One for 12:10 has to wait
    // for its time.
    const bool thisMorning =
        due.Date() == now.Date() && due.Hour() <= LAST_MORNING_HOUR && now.Hour() >= EARLY_HOUR;
    if (due < now || thisMorning) ready.push_back(action);
  }
  return ready;
}

// Takes the old queue by value, because the reminders are struck from it before the rest is
// counted.
void DayPlanner::ScheduleQueue(const BirdMemory& memory, const DateTime& now,
                               std::vector<Notification> previous) {
  const Prefs::OneSave together;
  // Reminders are planned anew from the last real plan, so the old ones would come too early.
  CancelAllOfType(previous, ActionType::Reminder);
  if (NotificationSaveLoad::ShouldClear()) {
    Notifications::UnscheduleNotification(0);
    Notifications::CancelNotificationsButKeepScheduledActions();
    Notifications::QueueAllNotificationsFromSave();
  }
  if (MemorySaveLoad::BirdIsDead() || MemorySaveLoad::LastDay()) return;

  DateTime time = now;
  // New plans start after the latest one that exists, or from now when nothing lies ahead.
  for (const Notification& alert : previous) time = std::max(time, alert.ScheduledDate);
  if (!ScheduleStoryEvents(memory, time, previous)) {
    // The reminders are gone from the list by now and take up no room.
    const int room = BirdConfig::MAX_ALERTS_IN_QUEUE - static_cast<int>(previous.size());
    time = ScheduleCycleAlerts(memory, now, time, room);
  }
  ScheduleReminders(memory, time);
}

void DayPlanner::RewindQueue(int numAlerts) {
  const int position = MemorySaveLoad::GetActionQueuePos() % CYCLE_LENGTH - numAlerts;
  // The remainder of a negative number is negative in C++, hence the second step. In a cycle of 5,
  // going back 3 from place 1 gives -2, and adding 5 makes it place 3.
  MemorySaveLoad::SetActionQueuePos((position % CYCLE_LENGTH + CYCLE_LENGTH) % CYCLE_LENGTH);
}

// Puts a conversation in the place of today's music, at the same time. It has no subject yet, so
// ChooseSubject finds one when it is accepted.
void DayPlanner::AdjustAlertIfItsMusic(const BirdMemory& memory, const DateTime& now) {
  // ReadQueue returns a list of its own, so cancelling and scheduling inside the loop do not
  // disturb it.
  for (const auto& [action, due] : ReadQueue()) {
    if (action.Type != ActionType::Music || due.Day() != now.Day()) continue;
    Notifications::CancelScheduledNotification(action);
    Schedule(memory, {ActionType::Conversation}, due);
  }
}

void DayPlanner::ScheduleUnfinishedWaterfall() {
  for (auto& [action, due] : ReadQueue()) {
    // The key is searched for within the data, so a story that already names its poem is found
    // too.
    if (action.Type == ActionType::Story &&
        TextUtils::Contains(action.OptionalData, STORY_WATERFALL)) {
      Notifications::SetNotificationToUnfinished(action);
    }
  }
}

}  // namespace perch
