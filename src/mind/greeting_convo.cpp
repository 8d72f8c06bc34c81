/*
 * Tries the special occasions in turn and leaves the rest to a weighted draw, so the order of the
 * tests is their precedence. GetGreeting settles on one Greeting value from the clock, the store
 * and the forecast, and GetLineForGreeting turns it into words. Choosing the moon also writes to
 * the store, which changes later choices that day.
 */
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

using Greeting = GreetingConvo::Greeting;

constexpr int LONG_ABSENCE_DAYS = 4;
constexpr int MANY_VISITS = 3;

// In the order of DayOfWeek.
constexpr Greeting WEEKDAYS[] = {Greeting::Sunday,    Greeting::Monday,   Greeting::Tuesday,
                                 Greeting::Wednesday, Greeting::Thursday, Greeting::Friday,
                                 Greeting::Saturday};
// GetGreeting casts a rough time of day straight to a Greeting, so the first four values of both
// enums must agree.
static_assert(static_cast<int>(Greeting::LateNight) == static_cast<int>(RoughTimeOfDay::LateNight));

std::optional<Greeting> MoonGreeting(const Forecast* forecast) {
  if (!forecast || !forecast->Currently.MoonPhase) return std::nullopt;
  const double phase = *forecast->Currently.MoonPhase;
  if (phase > 0.47 && phase < 0.53) return Greeting::FullMoon;
  if (phase > -0.03 && phase < 0.03) return Greeting::NewMoon;
  return std::nullopt;
}

}  // namespace

LocalisableDialogue GreetingConvo::GetGreeting(const BirdMemory& memory, const Forecast* forecast) {
  const DateTime now = GameClock::Now();
  if (now.Month() == 1 && now.Day() == 1) return GetLineForGreeting(Greeting::NewYear, memory);
  if (now.Month() == 10 && now.Day() == 31) return GetLineForGreeting(Greeting::Halloween, memory);

  const TimeSpan apart = now - MemorySaveLoad::GetLastGreetingDate();
  Log::Info("TIME BETWEEN {:.1f} hours", apart.TotalHours());
  if (apart.Days() >= LONG_ABSENCE_DAYS) return GetLineForGreeting(Greeting::BeenAWhile, memory);

  const auto moon = MoonGreeting(forecast);
  // The moon is noted only when it is chosen, so a holiday or a long absence leaves it for a later
  // greeting that day.
  if (moon && MemorySaveLoad::GetLastTalkedAboutMoonDay() != memory.DaysOld) {
    MemorySaveLoad::SetTalkedAboutMoonDay(memory.DaysOld);
    return GetLineForGreeting(*moon, memory);
  }

  // Each entry is one chance. Below three visits the weekday has 3 of 5 and the hour 2 of 5; from
  // the third on, 5 of 10 go to SeenYouALot, 3 to the weekday and 2 to the hour.
  std::vector<Greeting> odds(memory.VisitsToday() >= MANY_VISITS ? 5 : 0, Greeting::SeenYouALot);
  odds.insert(odds.end(), 3, WEEKDAYS[static_cast<int>(now.DayOfWeek())]);
  odds.insert(odds.end(), 2, static_cast<Greeting>(DayTimeCore::GetRoughTimeOfDay()));
  return GetLineForGreeting(Random::Pick(odds), memory);
}

LocalisableDialogue GreetingConvo::GetLineForGreeting(Greeting greeting, const BirdMemory& memory) {
  using Words = BirdWords;
  switch (greeting) {
    case Greeting::Morning: return Words::GoodMorning(memory);
    case Greeting::Afternoon: return Words::GoodAfternoon(memory);
    case Greeting::Evening: return Words::GoodEvening(memory);
    case Greeting::LateNight: return Words::GoodNightLate(memory);
    case Greeting::SeenYouALot: return Words::SeenYouALot(memory);
    case Greeting::BeenAWhile: return Words::BeenAWhile(memory);
    case Greeting::Monday: return Words::Monday(memory);
    case Greeting::Tuesday: return Words::Tuesday(memory);
    case Greeting::Wednesday: return Words::Wednesday(memory);
    case Greeting::Thursday: return Words::Thursday(memory);
    case Greeting::Friday: return Words::Friday(memory);
    case Greeting::Saturday: return Words::Saturday(memory);
    case Greeting::Sunday: return Words::Sunday(memory);
    case Greeting::NewMoon: return Words::NewMoon(memory);
    case Greeting::FullMoon: return Words::FullMoon(memory);
    case Greeting::NewYear: return Words::NewYear(memory);
    case Greeting::Halloween: return Words::Halloween(memory);
  }
  // Each enumerator returns above, so a new one without a case would end up here.
  return Words::DefaultGreeting(memory);
}

bool GreetingConvo::ShouldBeSleeping() {
  return DayTimeCore::GetRoughTimeOfDay() == RoughTimeOfDay::LateNight;
}

}  // namespace perch
