#pragma once

#include <array>

namespace perch {

// The constants of the bird's life span and of the plans that it makes.
struct BirdConfig {
  static constexpr int DaysPerAgePeriod = 4;
  static constexpr int DaysPerFinalAgePeriod = 6;
  static constexpr int AgeStages = 4;

  static constexpr int POEMS_BEFORE_POETRY_UNLOCKED = 2;
  static constexpr int ART_BEFORE_GALLERY_UNLOCKED = 3;

  // Seconds in the background after which the game reloads.
  static constexpr float MIN_RESET_TIME_FROM_MINIMISE = 600;
  // Seconds between two forecast requests.
  static constexpr float MIN_TIME_BETWEEN_WEATHER = 10800;

  // Hours between two alerts on the same day.
  static constexpr int MIN_ALERT_GAP = 4;
  static constexpr int MAX_ALERTS_IN_QUEUE = 2;
  static constexpr int EARLIEST_ALERT_HOUR = 9;
  static constexpr int LATEST_ALERT_HOUR = 18;
  // Days until each reminder, counted from the one before.
  static constexpr std::array<int, 3> REMINDER_DAYS = {2, 5, 14};

  // Factors on the durations of flights and steps, and on the pace of the tickle dance.
  static constexpr float LAST_DAY_SPEED = 2;
  static constexpr float LAST_DAY_DANCE_FREQUENCY = 0.25f;
};

}  // namespace perch
