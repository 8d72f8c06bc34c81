/*
 * Checks how the core passes on weather, settings and the time of day, and where day ends and
 * night begins. A Spy listens to all three and records what it hears, while the tests trigger
 * broadcasts by hand or let the clock run into dusk. Forecasts also carry sun times, which the
 * core saves when they are complete.
 */
#include "core/bird_core.h"

#include <gmock/gmock.h>

#include "core/save/save_load.h"
#include "core/time/day_night_manager.h"
#include "core/time/day_time_core.h"
#include "core/time/game_clock.h"
#include "engine/platform/manual_clock.h"
#include "services/forecast.h"
#include "services/local_weather.h"
#include "support/test_game.h"

namespace perch {
namespace {

using testing::ElementsAre;

struct Spy : IWeatherListener, ISettingsListener, IDayTimeListener {
  void WeatherUpdated(const Forecast& /*forecast*/) override { ++forecasts; }
  void SettingsUpdated() override {
    // The callback may destroy this spy and its onSettings with it. Calling a copy keeps the
    // running function alive until it returns.
    const auto outlivesThisSpy = onSettings;
    outlivesThisSpy();
  }
  void TimeOfDayChanged(bool day) override { days.push_back(day); }

  int forecasts = 0;
  std::function<void()> onSettings;
  std::vector<bool> days;
};

TEST(BirdCore, ListenersMayLeaveOrDieInTheMiddleOfABroadcast) {
  TestGame game;
  BirdCore& core = BirdCore::Get();
  std::string heard;
  std::unique_ptr<Spy> spies[5];
  for (int i = 0; i < 5; ++i) {
    spies[i] = std::make_unique<Spy>();
    spies[i]->onSettings = [&heard, i] { heard += std::to_string(i); };
    core.SubscribeSettingsListener(*spies[i]);
  }
  // Spy 0 is heard first, then this one silences 0 and 2 and destroys 3 and itself, which leaves
  // 4. The second round reaches only 4, hence 044. Spies 3 and 1 never unsubscribe, so their
  // destruction alone has to end the subscription.
  spies[1]->onSettings = [&] {
    core.UnsubscribeSettingsListener(*spies[0]);
    core.UnsubscribeSettingsListener(*spies[2]);
    spies[3].reset();
    spies[1].reset();
  };
  core.SettingsUpdated();
  core.SettingsUpdated();
  EXPECT_EQ(heard, "044");
}

TEST(BirdCore, AForecastBringsTheSunTimesIfItHasThem) {
  TestGame game;
  BirdCore& core = BirdCore::Get();
  Clock::Manual().SetUtcOffset(TimeSpan::FromHours(2));
  Spy early;
  core.SubscribeWeatherListener(early);

  Forecast forecast;
  core.WeatherUpdated(forecast);
  // This is 3:10 UTC, or 5:10 at an offset of two hours. Without a sunset beside it the saved
  // sunrise stays at 6:00. The sunset set below, 23:00 UTC, becomes 1:00 local time.
  forecast.Daily.Data.emplace_back().SunriseTimeUnix = 3 * 3600 + 600;
  core.WeatherUpdated(forecast);
  EXPECT_EQ(SaveLoad::GetLastSunriseTime(), (SimpleTime{6, 0}));
  forecast.Daily.Data[0].SunsetTimeUnix = 23 * 3600;
  core.WeatherUpdated(forecast);
  EXPECT_EQ(SaveLoad::GetLastSunriseTime(), (SimpleTime{5, 10}));
  EXPECT_EQ(SaveLoad::GetLastSunsetTime(), (SimpleTime{1, 0}));
  EXPECT_EQ(early.forecasts, 3);

  core.GetLocalWeather().DebugToggleRain();
  Spy late;
  core.SubscribeWeatherListener(late);
  // Nothing is broadcast after late subscribes, so its one forecast comes from subscribing.
  EXPECT_EQ(late.forecasts, 1);
}

TEST(DayAndNight, TheDayLiesBetweenSunriseAndSunsetAlsoAcrossMidnight) {
  // The columns are the time, the sunset and whether it is day, with sunrise at 6:00 throughout.
  // Both limits are outside the day: 6:00 and the minute of sunset are night.
  const std::tuple<SimpleTime, SimpleTime, bool> cases[] = {
      {{6, 0}, {19, 30}, false},   {{6, 1}, {19, 30}, true}, {{19, 29}, {19, 30}, true},
      {{19, 30}, {19, 30}, false}, {{12, 0}, {0, 40}, true}, {{0, 39}, {0, 40}, true},
      {{0, 40}, {0, 40}, false},   {{3, 0}, {0, 40}, false}};
  for (const auto& [now, sunset, day] : cases) {
    EXPECT_EQ(DayNightManager::IsDayTime(now, {6, 0}, sunset), day)
        << now.Hour << ":" << now.Minute;
  }
}

TEST(DayAndNight, DuskReachesTheListenersWithinAMinuteByThePlainClock) {
  TestGame game({.now = {2024, 5, 15, 19, 29, 30}});
  // Moves GameClock to the morning, as the rough time of day shows, yet the listeners must still
  // hear of dusk at 19:30.
  GameClock::SetDebugHoursToAdd(12);
  DayTimeCore& core = BirdCore::Get().GetDayTimeCore();
  Spy spy;
  core.SubscribeDayTimeListener(spy);
  game.RunFor(61);
  EXPECT_THAT(spy.days, ElementsAre(true, false));
  EXPECT_EQ(DayTimeCore::GetRoughTimeOfDay(), RoughTimeOfDay::Morning);

  core.DebugSetDayTime(true);
  game.RunFor(61);
  // Another minute passes without a fourth entry, so the clock does not overrule the time set by
  // hand.
  EXPECT_THAT(spy.days, ElementsAre(true, false, true));
}

}  // namespace
}  // namespace perch
