/*
 * Keeps two separate flags in view: SaveLoad's developer mode, which a run of quick presses turns
 * on, and BirdCore's DebugMode, which ToggleDebug flips and which decides here on the test
 * switches alone. Changes to either end in ShowDebugObjects, which reads both afresh. The hour
 * buttons move the game clock and its stored offset together, while weather and time of day arrive
 * through the listeners that Awake subscribes.
 */
#include "screens/menus/developer_menu.h"

#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "core/time/day_time_core.h"
#include "core/time/game_clock.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/text_label.h"
#include "mind/memory_save_load.h"
#include "pond/leaf_colour_handler.h"
#include "services/notifications.h"
#include "services/weather_system.h"

namespace perch {
namespace {

// Seconds between two presses of the gesture, and before a further press undoes it.
constexpr double PRESS_INTERVAL = 0.5;
constexpr double SWITCH_OFF_WAIT = 2;

}  // namespace

void DeveloperMenu::Awake() {
  ShowDebugObjects();
  BirdCore::Get().SubscribeWeatherListener(*this);
  BirdCore::Get().GetDayTimeCore().SubscribeDayTimeListener(*this);
  GameClock::LoadDebugHours();
}

void DeveloperMenu::Update() {
  if (Input::KeyDown(Key::H) && SaveLoad::DebugMode()) AddDebugHours();
}

// A press counts on only if it follows the last one within half a second; otherwise the run starts
// again at 1. The seventh quick press turns the mode on and its time stays in _timeOfLastPress, so
// an eighth press 0.3 seconds later is ignored, while one after 3 seconds turns the mode off.
void DeveloperMenu::DebugButtonPressed() {
  const double waited = Clock::Realtime() - _timeOfLastPress;
  if (SaveLoad::DebugMode()) {
    if (waited > SWITCH_OFF_WAIT) SaveLoad::SetDebugMode(false);
    _numDebugPresses = 0;
  } else {
    _numDebugPresses = waited < PRESS_INTERVAL ? _numDebugPresses + 1 : 1;
    _timeOfLastPress = Clock::Realtime();
    if (_numDebugPresses >= NUM_REQUIRED_PRESSES) SaveLoad::SetDebugMode(true);
  }
  ShowDebugObjects();
}

void DeveloperMenu::ToggleDebug() {
  BirdCore::Get().DebugMode = !BirdCore::Get().DebugMode;
  ShowDebugObjects();
}

void DeveloperMenu::ShowDebugObjects() {
  _parts.debugObjects->SetActive(SaveLoad::DebugMode());
  _parts.nonDebugObjects->SetActive(!SaveLoad::DebugMode());
  for (const auto& object : _parts.testSwitches) object->SetActive(BirdCore::Get().DebugMode);
}

void DeveloperMenu::AddHours(int hours) {
  GameClock::SetDebugHoursToAdd(GameClock::DebugHoursToAdd() + hours);
  // Reads the sum back from the clock, so the store holds what the clock uses: with 12 hours set,
  // one press of H makes both 24.
  SaveLoad::SetDebugHours(GameClock::DebugHoursToAdd());
  UpdateSummary();
}

void DeveloperMenu::ClearSaveData() {
  Prefs::DeleteAll();
  Prefs::Save();
  // The clock's offset is set apart from the stored one, so it goes back to 0 here, before the
  // summary reads it.
  GameClock::SetDebugHoursToAdd(0);
  UpdateSummary();
}

void DeveloperMenu::ClearNotifications() {
  Log::Info("Cleared Notifications");
  Notifications::CancelAllScheduledNotifications();
}

void DeveloperMenu::DebugChangeSeason() {
  if (auto* colours = Find<LeafColourHandler>()) colours->IncrementColourSeason();
}

void DeveloperMenu::UpdateSummary() {
  const DateTime fakeDate = GameClock::Now();
  const TimeSpan elapsed = fakeDate - MemorySaveLoad::GetFirstVisit();
  _parts.summary->SetText(fmt::format(
      "+ {} hours \nFake date: {} \nTotal time: {} days {} hours \n", GameClock::DebugHoursToAdd(),
      fakeDate.ToString(), elapsed.Days(), elapsed.Hours()));
}

void DeveloperMenu::WeatherUpdated(const Forecast& forecast) {
  const WeatherType current = WeatherSystem::GetWeatherTypeFromForecast(forecast);
  // A kind of weather without a face leaves them all hidden.
  for (const auto& [weather, face] : _parts.weatherFaces) face->SetActive(weather == current);
}

void DeveloperMenu::TimeOfDayChanged(bool day) { _parts.dayFace->SetActive(day); }

}  // namespace perch
