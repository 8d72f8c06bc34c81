#include "core/save/store.h"

#include <gmock/gmock.h>

#include <climits>

#include "activities/garden/garden_save_load.h"
#include "core/bird_core.h"
#include "core/save/save_keys.h"
#include "core/save/save_load.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "playtest/player/player.h"
#include "support/test_game.h"

namespace perch {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

Promise<> WritePicture(const std::string& path) {
  Files::WriteSafely(path, Image(4, 4).EncodeJpeg(50));
  return Promise<>::Resolved();
}

// What a tampered store holds at the limits of an int, and the game then does with it: each gives
// a number that must stay in its range, where the arithmetic on it would otherwise overflow.
TEST(Store, NumbersAtTheLimitsOfAnIntAreReadInTheirRange) {
  constexpr int COUNT = store::LARGEST_COUNT + 1;
  const struct {
    const char* what;
    std::function<int(int)> given;
    int lowest, highest;
  } cases[] = {
      {"the age after a visit",
       [](int limit) {
         Prefs::SetInt(SaveKeys::AGE_KEY, limit);
         return BirdCore::Get().EnsureMemory().DaysOld;
       },
       0, COUNT},
      {"a count of today",
       [](int limit) {
         MemorySaveLoad::SetAge(3);
         Prefs::SetInt(SaveKeys::GetDaysSangKey(3), limit);
         MemorySaveLoad::StartedSinging();
         return MemorySaveLoad::GetSingingDays().at(3);
       },
       0, COUNT},
      {"a count of rain",
       [](int limit) {
         Prefs::SetInt(SaveKeys::TIMES_RAINED, limit);
         MemorySaveLoad::IncrementNumTimesRained();
         return MemorySaveLoad::GetNumTimesRained();
       },
       0, COUNT},
      {"the number in a new drawing's name",
       [](int limit) {
         Prefs::SetInt(SaveKeys::NUM_DRAWINGS, limit);
         EXPECT_TRUE(SaveLoad::SaveDrawing(WritePicture, "Cat").IsResolved());
         return std::stoi(PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS).at(0).substr(4));
       },
       0, COUNT},
      {"the age of a plant",
       [](int limit) {
         PrefsCodec::SetStringArray(SaveKeys::PLANTED_SHRUBS, {"Tulip"});
         Prefs::SetInt(SaveKeys::GetPlantBirthdayKey("Tulip"), limit);
         return MemorySaveLoad::GetAge() - GardenSaveLoad::GetPlantedShrubInfos().at(0).Birthday;
       },
       -COUNT, COUNT},
      {"the minute of the day of the sunrise",
       [](int limit) {
         Prefs::SetInt(SaveKeys::SUNRISE_HOUR, limit);
         Prefs::SetInt(SaveKeys::SUNRISE_MINUTE, 30);
         return SaveLoad::GetLastSunriseTime().MinutesOfDay();
       },
       0, 24 * 60 - 1},
      {"the hours that the developer's clock is ahead",
       [](int limit) {
         Prefs::SetInt(SaveKeys::DEBUG_HOURS, limit);
         return SaveLoad::GetDebugHours();
       },
       -100'000'000, 100'000'000},
  };
  for (const int limit : {INT_MAX, INT_MIN}) {
    for (const auto& [what, given, lowest, highest] : cases) {
      TestGame game;
      EXPECT_THAT(given(limit), AllOf(Ge(lowest), Le(highest))) << what << " from " << limit;
    }
  }
}

// As a fuzzer would leave it: every number that a day of play saved is at a limit of an int. An
// orderly player can still make the round of the next day.
TEST(Store, AGameGoesOnFromAStoreOfNumbersAtTheLimitsOfAnInt) {
  PrefValues saved;
  {
    TestGame played;
    played.SetAge(5);
    played.Start();
    playtest::Player().Visit();
    saved = played.Store->Saved;
  }
  for (const int limit : {INT_MAX, INT_MIN}) {
    const auto store = std::make_shared<MemoryPrefs>();
    store->Saved = saved;
    int tampered = 0;
    for (auto& [key, value] : store->Saved) {
      if (std::holds_alternative<int>(value)) value = limit, ++tampered;
    }
    TestGame game({.now = {2024, 5, 16, 10}, .store = store});
    game.Start();
    EXPECT_NO_THROW(playtest::Player().Visit()) << limit;
    EXPECT_THAT(game.Logged.Errors, testing::IsEmpty()) << limit;
    EXPECT_GT(tampered, 30);
  }
}

}  // namespace
}  // namespace perch
