/*
 * Turns a forecast into words about the weather. A forecast comes from the saved one, a new
 * request or the fallback, in that order; WeatherSystem reduces it to a WeatherType, and that type
 * picks a row of TALKS. The row supplies the phrases, the tally to compare and the function that
 * raises the stored tally.
 */
#include "mind/weather_convo.h"

#include <iterator>

#include "core/bird_core.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "services/local_weather.h"
#include "services/weather_system.h"

namespace perch {
namespace {

constexpr int TIMES_UNTIL_FAMILIAR = 2;

struct WeatherTalk {
  Phrase rare, regular, remark;
  int BirdMemory::* timesSeen;
  void (*count)();
};

// In the order of WeatherType.
constexpr WeatherTalk TALKS[] = {
    {BirdWords::WeatherClearSkyRare, BirdWords::WeatherClearSkyRegular,
     BirdWords::WeatherClearSkyShort, &BirdMemory::NumTimesClearSky,
     MemorySaveLoad::IncrementNumTimesClearSky},
    {BirdWords::WeatherCloudyRare, BirdWords::WeatherCloudyRegular, BirdWords::WeatherCloudyShort,
     &BirdMemory::NumTimesCloudy, MemorySaveLoad::IncrementNumTimesCloudy},
    {BirdWords::WeatherRainRare, BirdWords::WeatherRainRegular, BirdWords::WeatherRainShort,
     &BirdMemory::NumTimesRained, MemorySaveLoad::IncrementNumTimesRained},
    {BirdWords::WeatherSnowRare, BirdWords::WeatherSnowRegular, BirdWords::WeatherSnowShort,
     &BirdMemory::NumTimesSnowed, MemorySaveLoad::IncrementNumTimesSnowed},
};

// The type is the row number, so a new WeatherType needs its row in the same place. A value past
// the end gives null, which both callers check.
const WeatherTalk* TalkOf(WeatherType weather) {
  const auto index = static_cast<size_t>(weather);
  return index < std::size(TALKS) ? &TALKS[index] : nullptr;
}

}  // namespace

const Forecast* WeatherConvo::SavedForecast() {
  return BirdCore::Get().GetLocalWeather().GetRecentForecast();
}

Promise<Forecast> WeatherConvo::GetRecentForecast(LocalWeather& service) {
  if (const Forecast* saved = service.GetRecentForecast()) co_return *saved;
  if (service.BeenLongEnough()) {
    const Promise<Forecast> fetched = service.GetForecast();
    if (co_await fetched.Succeeded()) co_return fetched.Value();
    Log::Info("Failed to get forecast: {}", fetched.Reason());
  }
  co_return service.GetFallbackForecast();
}

// Takes the memory as a shared_ptr by value, which keeps it alive across the await.
Promise<LocalisableDialogue> WeatherConvo::TalkAboutTheWeather(
    BirdCore& core, std::shared_ptr<const BirdMemory> memory) {
  const Promise<Forecast> forecast = GetRecentForecast(core.GetLocalWeather());
  if (co_await forecast.Succeeded()) {
    if (const WeatherTalk* talk =
            TalkOf(WeatherSystem::GetWeatherTypeFromForecast(forecast.Value()))) {
      talk->count();
      // A tally of 0 or 1 gets the rare phrase, 2 or more the regular one.
      co_return (*memory.*talk->timesSeen < TIMES_UNTIL_FAMILIAR ? talk->rare
                                                                 : talk->regular)(*memory);
    }
  }
  // Also reached when a forecast came but its type has no row in TALKS.
  Log::Warning(
      "Couldn't get a weather forecast so we're doing a default chat about the weather!!!");
  co_return BirdWords::WeatherDefault(*memory);
}

const Phrase* WeatherConvo::ShortRemark(WeatherType weather) {
  const WeatherTalk* talk = TalkOf(weather);
  return talk ? &talk->remark : nullptr;
}

}  // namespace perch
