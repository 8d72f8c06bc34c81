#pragma once

#include <memory>

#include "engine/async/promise.h"
#include "services/weather_type.h"
#include "speech/bird_words.h"

namespace perch {

class BirdCore;
class LocalWeather;
struct Forecast;

// Chooses what the bird says about the real weather.
class WeatherConvo {
public:
  // The last forecast that came, or null.
  static const Forecast* SavedForecast();
  // The forecast that came last. Without one, a new one is asked for when the last request is long
  // past; otherwise, or when that fails, it is the fallback forecast. Never rejects.
  static Promise<Forecast> GetRecentForecast(LocalWeather& service);

  // The first talk at the weather screen. It counts as a time that the bird has seen this weather.
  // Never rejects: without a weather to talk about, the bird talks of the weather in general.
  static Promise<LocalisableDialogue> TalkAboutTheWeather(BirdCore& core,
                                                          std::shared_ptr<const BirdMemory> memory);
  // Null for a weather that the bird has no remark on.
  static const Phrase* ShortRemark(WeatherType weather);
};

}  // namespace perch
