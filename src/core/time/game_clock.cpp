/*
 * Shifts the device's time by a number of debug hours. The number is kept in the current App's
 * state and stays 0 until it is set or LoadDebugHours fetches it.
 */
#include "core/time/game_clock.h"

#include "core/save/save_load.h"
#include "engine/app.h"
#include "engine/platform/clock.h"

namespace perch {
namespace {

struct GameClockState {
  int debugHours = 0;
};

}  // namespace

DateTime GameClock::Now() { return Clock::Now().AddHours(DebugHoursToAdd()); }

int GameClock::DebugHoursToAdd() { return App::Current().Get<GameClockState>().debugHours; }

void GameClock::SetDebugHoursToAdd(int hours) {
  App::Current().Get<GameClockState>().debugHours = hours;
}

void GameClock::LoadDebugHours() { SetDebugHoursToAdd(SaveLoad::GetDebugHours()); }

}  // namespace perch
