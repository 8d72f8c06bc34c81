#include "mind/weather_convo.h"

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

}  // namespace

const Forecast* WeatherConvo::SavedForecast() {
  return BirdCore::Get().GetLocalWeather().GetRecentForecast();
}

WeatherType WeatherConvo::GetRecentWeather() {
  // Asking for the service already renews an old forecast, so there is nothing to wait for.
  LocalWeather& service = BirdCore::Get().GetLocalWeather();
  const Forecast* forecast = service.GetRecentForecast();
  return WeatherSystem::GetWeatherTypeFromForecast(forecast ? *forecast
                                                            : service.GetFallbackForecast());
}

LocalisableDialogue WeatherConvo::TalkAboutTheWeather(const BirdMemory& memory,
                                                      WeatherType weather) {
  const WeatherTalk& talk = TALKS[static_cast<int>(weather)];
  talk.count();
  return (memory.*talk.timesSeen < TIMES_UNTIL_FAMILIAR ? talk.rare : talk.regular)(memory);
}

Phrase WeatherConvo::ShortRemark(WeatherType weather) {
  return TALKS[static_cast<int>(weather)].remark;
}

}  // namespace perch
