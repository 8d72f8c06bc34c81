#include "playtest/run.h"

namespace perch::playtest {
namespace {

// A life is twenty visited days. A late talk about growing up can add a few.
constexpr int MOST_DAYS_IN_A_LIFE = 32;

}  // namespace

DateTime TimeOfVisit(int visit, Habit habit) {
  const int day = visit / 2;
  const bool second = visit % 2 == 1;
  const DateTime first(2024, 10, 21);
  switch (habit) {
    case Habit::Night: return first.AddDays(day).AddHours(second ? 23.2 : 2);
    case Habit::Rare: return first.AddDays(day * 23).AddHours(second ? 19 : 9.5);
    // Every third morning the clock has been set back by days.
    case Habit::Rewinding: return first.AddDays(day - day / 3 * 7).AddHours(second ? 19 : 9.5);
    // One evening in five they come after the bird's bedtime.
    default: return first.AddDays(day).AddHours(!second ? 9.9 : day % 5 == 2 ? 22.5 : 19);
  }
}

int PlayLife(const Options& options, Habit habit, int days, int lives) {
  Run run(options);
  const Player::Habits habits{.draws = habit != Habit::Idle, .gardens = habit != Habit::Idle};
  for (int visit = 0; days == 0 || visit < 2 * days; ++visit) {
    run.Days = visit / 2 + 1;
    if (!run.Visit(TimeOfVisit(visit, habit), habits, &Player::Visit)) break;
    if (std::ssize(run.Held().EarlierBirds) >= lives) break;
    if (run.Days > lives * MOST_DAYS_IN_A_LIFE) {
      run.Fail("The bird's life does not come to an end.");
      break;
    }
  }
  return run.Finish();
}

}  // namespace perch::playtest
