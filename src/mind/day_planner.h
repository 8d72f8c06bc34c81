#pragma once

#include <string>
#include <vector>

#include "services/notification.h"

namespace perch {

class BirdMemory;

// Makes the bird's plans for the time between visits: the next story if one is waiting, else up to
// two things from a fixed cycle, and three reminders further out. The queue itself lives in
// Notifications. All times are on the game clock.
class DayPlanner {
public:
  // Conversation, Drawing, Poem and Music, by their first letters.
  static constexpr std::string_view ACTION_QUEUE = "CDPCMDCPDCCDPCDCPCDCMDPCDPC";

  static constexpr const char* STORY_WEATHER = "WEATH";
  static constexpr const char* STORY_WATERFALL = BirdAction::STORY_WATERFALL;
  static constexpr const char* STORY_YOUTH_END = "YED";
  static constexpr const char* STORY_YOUNG_ADULT_END = "YAED";
  static constexpr const char* STORY_MIDDLE_AGE_END = "MEND";
  static constexpr const char* STORY_OLD_END = "OEND";

  // The stored plans. One that is damaged is dropped for good.
  static std::vector<Notification> ReadQueue();
  // Those of the plans that can be done now. The last day has only the final poem.
  static std::vector<BirdAction> ReadyActions(const BirdMemory& memory, const DateTime& now,
                                              const std::vector<Notification>& queue);

  // Fills up the previous queue, and puts new reminders in the place of its old ones.
  static void ScheduleQueue(const BirdMemory& memory, const DateTime& now,
                            std::vector<Notification> previous);
  // Moves back in the cycle, so that plans that were called off are made again.
  static void RewindQueue(int numAlerts);
  // The player has found the waterfall unasked, so today's invitation becomes a conversation.
  static void AdjustAlertIfItsMusic(const BirdMemory& memory, const DateTime& now);
  static void ScheduleUnfinishedWaterfall();
};

}  // namespace perch
