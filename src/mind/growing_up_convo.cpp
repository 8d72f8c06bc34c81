/*
 * Finds the talk that ends a stage of life, plays it and records it. One table ties each stage to
 * its story key, dialogue node and stored flag: ReadyForAgeStage picks a row by age and progress,
 * and EndOfStage plays that row's node and sets its flag.
 */
#include "mind/growing_up_convo.h"

#include "core/bird_config.h"
#include "core/save/save_load.h"
#include "engine/platform/prefs.h"
#include "mind/bird_memory.h"
#include "mind/day_planner.h"
#include "mind/memory_save_load.h"
#include "speech/dialogue_config.h"

namespace perch {
namespace {

using Saved = MemorySaveLoad;

struct LifeTalk {
  const char* storyKey;
  const char* node;
  bool (*had)();
  void (*setHad)();
};

// The index is the stage, so the rows must stay in the order of life.
constexpr LifeTalk TALKS[BirdConfig::AgeStages] = {
    {DayPlanner::STORY_YOUTH_END, DialogueConfig::END_OF_YOUTH, Saved::HadEndOfYouthChat,
     Saved::SetHadEndOfYouthChat},
    {DayPlanner::STORY_YOUNG_ADULT_END, DialogueConfig::END_OF_YOUNG_ADULT,
     Saved::HadEndOfAdultChat, Saved::SetHadEndOfAdultChat},
    {DayPlanner::STORY_MIDDLE_AGE_END, DialogueConfig::END_OF_MIDDLE_AGED,
     Saved::HadEndOfMiddleAgeChat, Saved::SetHadEndOfMiddleAgeChat},
    {DayPlanner::STORY_OLD_END, DialogueConfig::END_OF_OLD, Saved::HadLastDayChat,
     Saved::SetHadLastDayChat},
};

constexpr int LAST_STAGE = BirdConfig::AgeStages - 1;

int DayOfTalk(int stage) {
  return stage == LAST_STAGE ? Saved::GetDeathDay() - 1
                             : BirdConfig::DaysPerAgePeriod * (stage + 1);
}

}  // namespace

std::optional<int> GrowingUpConvo::ReadyForAgeStage(const BirdMemory& memory) {
  if (!memory.SeenWaterfall || SaveLoad::GetCompletedPoems().empty()) return std::nullopt;
  // On the last day the final talk takes precedence, even when earlier ones were missed.
  const int stage = Saved::LastDay() ? LAST_STAGE : memory.LifeAgeSeen;
  if (stage < 0 || stage > LAST_STAGE || TALKS[stage].had()) return std::nullopt;
  return memory.DaysOld >= DayOfTalk(stage) ? std::optional(stage) : std::nullopt;
}

const char* GrowingUpConvo::GetLifeConvoForAgeStage(int stage) { return TALKS[stage].storyKey; }

std::optional<int> GrowingUpConvo::StageOfStory(std::string_view storyKey) {
  for (int stage = 0; stage <= LAST_STAGE; ++stage) {
    if (storyKey == TALKS[stage].storyKey) return stage;
  }
  return std::nullopt;
}

Promise<> GrowingUpConvo::EndOfStage(int stage) {
  // The age set here still satisfies DayOfTalk, so a talk that is cut short stays due. The final
  // talk leaves the age alone.
  if (stage != LAST_STAGE) _memory->SetAgeInDays(DayOfTalk(stage));
  co_await PlayDialogueNode(TALKS[stage].node);
  const Prefs::OneSave together;
  // Marked only after the dialogue has ended, so that an unfinished talk does not count as had.
  Saved::SetSeenLifeAge(stage + 1);
  TALKS[stage].setHad();
  Saved::SetMostRecentDayOfLifeChat(_memory->DaysOld);
  _memory->Remember();
}

}  // namespace perch
