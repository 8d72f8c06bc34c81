/*
 * Checks calendar arithmetic and the two clocks, the manual one driven by the steps of an App and
 * the system one under a zone set through TZ.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app.h"
#include "engine/platform/manual_clock.h"
#include "engine/platform/system_clock.h"

namespace perch {
namespace {

TEST(DateTime, FollowsTheCalendar) {
  const DateTime leapEve(2024, 2, 28, 23, 30);
  EXPECT_EQ(leapEve.AddHours(1).ToString(), "2024-02-29 00:30:00");
  EXPECT_EQ(leapEve.AddDays(2).Date(), DateTime(2024, 3, 1));
  EXPECT_EQ(leapEve.DayOfWeek(), DayOfWeek::Wednesday);
  // Results beyond the years 1 to 9999 stop at the nearer end.
  EXPECT_EQ(DateTime().AddDays(-1).ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).Year(), 9999);
  const TimeSpan span = DateTime(2024, 3, 2, 12, 45) - leapEve;
  EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes()), std::tuple(2, 13, 15));
}

TEST(Clock, TheManualOneMovesWithTheStepsAndSettingItTakesNoRealTime) {
  App app;
  Clock::Manual().SetUtcOffset(TimeSpan::FromHours(9));
  Clock::Manual().Set({2025, 1, 1, 8});
  app.RunFor(2);
  Clock::Manual().Advance(TimeSpan::FromMinutes(1));
  EXPECT_EQ(Clock::Now().ToString(), "2025-01-01 08:01:02");
  EXPECT_EQ(Clock::UtcNow().ToString(), "2024-12-31 23:01:02");
  // The 2 seconds of steps and the minute of Advance count; the jump made by Set does not.
  EXPECT_DOUBLE_EQ(Clock::Realtime(), 62);
}

TEST(Clock, TheSystemsZoneRulesTellApartTheTwoPassesOfARepeatedHour) {
  App app;
  Clock::Use(std::make_unique<SystemClock>());
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  constexpr int64_t CLOCKS_GO_BACK = 1'729'990'800;
  // Half an hour before and after the change both read 02:30, so the local DateTime has to keep
  // which pass it came from to find its instant again.
  for (int64_t instant : {CLOCKS_GO_BACK - 1800, CLOCKS_GO_BACK + 1800}) {
    const DateTime local = DateTime::FromUnixSeconds(instant).ToLocalTime();
    EXPECT_EQ(local.ToString(), "2024-10-27 02:30:00");
    EXPECT_EQ(local.ToUnixSeconds(), instant);
  }
  const DateTime saturday(2024, 10, 26, 9);
  // AddDays keeps the hour of the day, and 25 real hours lie between these two mornings.
  EXPECT_EQ(saturday.AddDays(1).ToUnixSeconds() - saturday.ToUnixSeconds(), 25 * 3600);
  unsetenv("TZ");
}

}  // namespace
}  // namespace perch
