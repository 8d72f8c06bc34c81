#include "mind/greeting_convo.h"

#include "core/time/day_time_core.h"
#include "core/time/game_clock.h"
#include "engine/math/random.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "services/forecast.h"
#include "speech/bird_words.h"

namespace perch {
namespace {

constexpr int LONG_ABSENCE_DAYS = 4;
constexpr int MANY_VISITS = 3;

// In the order of DayOfWeek, and of RoughTimeOfDay.
constexpr Phrase WEEKDAYS[] = {BirdWords::Sunday,    BirdWords::Monday,   BirdWords::Tuesday,
                               BirdWords::Wednesday, BirdWords::Thursday, BirdWords::Friday,
                               BirdWords::Saturday};
constexpr Phrase TIMES_OF_DAY[] = {BirdWords::GoodMorning, BirdWords::GoodAfternoon,
                                   BirdWords::GoodEvening, BirdWords::GoodNightLate};

std::optional<Phrase> MoonGreeting(const Forecast* forecast) {
  if (!forecast || !forecast->Currently.MoonPhase) return std::nullopt;
  const double phase = *forecast->Currently.MoonPhase;
  if (phase > 0.47 && phase < 0.53) return BirdWords::FullMoon;
  if (phase > -0.03 && phase < 0.03) return BirdWords::NewMoon;
  return std::nullopt;
}

}  // namespace

LocalisableDialogue GreetingConvo::GetGreeting(const BirdMemory& memory, const Forecast* forecast) {
  const DateTime now = GameClock::Now();
  if (now.Month() == 1 && now.Day() == 1) return BirdWords::NewYear(memory);
  if (now.Month() == 10 && now.Day() == 31) return BirdWords::Halloween(memory);

  const TimeSpan apart = now - MemorySaveLoad::GetLastGreetingDate();
  Log::Info("TIME BETWEEN {:.1f} hours", apart.TotalHours());
  if (apart.Days() >= LONG_ABSENCE_DAYS) return BirdWords::BeenAWhile(memory);

  const auto moon = MoonGreeting(forecast);
  if (moon && MemorySaveLoad::GetLastTalkedAboutMoonDay() != memory.DaysOld) {
    MemorySaveLoad::SetTalkedAboutMoonDay(memory.DaysOld);
    return (*moon)(memory);
  }

  std::vector<Phrase> odds(memory.VisitsToday() >= MANY_VISITS ? 5 : 0, BirdWords::SeenYouALot);
  odds.insert(odds.end(), 3, WEEKDAYS[static_cast<int>(now.DayOfWeek())]);
  odds.insert(odds.end(), 2, TIMES_OF_DAY[static_cast<int>(DayTimeCore::GetRoughTimeOfDay())]);
  return Random::Pick(odds)(memory);
}

bool GreetingConvo::ShouldBeSleeping() {
  return DayTimeCore::GetRoughTimeOfDay() == RoughTimeOfDay::LateNight;
}

}  // namespace perch
