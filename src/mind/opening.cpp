#include "mind/opening.h"

#include <algorithm>

#include "engine/math/random.h"
#include "mind/bird_memory.h"
#include "mind/greeting_convo.h"
#include "mind/growing_up_convo.h"
#include "mind/memory_save_load.h"

namespace perch {
namespace {

using Saved = MemorySaveLoad;

// The first sad day is day 3. After that they come three to five days apart, and never in old age.
bool WakesUpSad(const BirdMemory& memory, int lastSadDay) {
  if (!memory.SeenWaterfall || memory.AgeStage() > 3) return false;
  if (lastSadDay == 0) return memory.DaysOld >= 3;
  const int gap = memory.DaysOld - lastSadDay;
  if (gap == 3) return Random::Range(0, 7) == 1;
  if (gap == 4) return Random::Range(0, 4) == 1;
  return gap > 4;
}

bool NeedsCheeringUp(const BirdMemory& memory) {
  const std::vector<SadData> days = Saved::GetSadDays();
  // Today need not be the latest day on record, since the stories can put the bird's age back.
  const auto today = std::ranges::find(days, memory.DaysOld, &SadData::Day);
  if (today != days.end()) return today->Sad && !today->CheeredUp;

  int lastSadDay = 0;
  for (const SadData& day : days) {
    if (day.Sad) lastSadDay = std::max(lastSadDay, day.Day);
  }
  const bool sad = WakesUpSad(memory, lastSadDay);
  Saved::SetSadDay(memory.DaysOld, sad, false);
  return sad;
}

// On its last evenings the bird stays up until it has said what it wants to say.
bool MaySleep(const BirdMemory& memory) {
  return GreetingConvo::ShouldBeSleeping() && memory.SetNames &&
         (!Saved::SecondPenultimateLastDay() || Saved::GetSeenSecondPenultimateConvo()) &&
         (!Saved::PenultimateLastDay() || Saved::GetSeenPenultimateConvo());
}

}  // namespace

bool SkipFormalities(const BirdMemory& memory, bool firstLoad) {
  return !firstLoad && memory.AskedMoodToday();
}

Opening DecideOpening(const BirdMemory& memory, bool firstLoad) {
  if (GrowingUpConvo::ReadyForAgeStage(memory)) return Opening::LifeTalk;
  if (Saved::LastDay()) return Opening::LastDay;

  const bool sad = NeedsCheeringUp(memory);
  const bool talkedAboutLife = memory.MostRecentDayOfLifeChat == memory.DaysOld;
  if (!sad && !talkedAboutLife && !SkipFormalities(memory, firstLoad) && MaySleep(memory)) {
    return Opening::Sleep;
  }
  if (talkedAboutLife) return Opening::AfterLifeTalk;
  return sad ? Opening::Sad : Opening::Ordinary;
}

}  // namespace perch
