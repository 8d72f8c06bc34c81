#include "audio/seasonal_sounds.h"

#include "audio/audio_core.h"
#include "audio/leaf_sounds.h"
#include "core/bird_core.h"
#include "core/time/day_time_core.h"

namespace perch {

void SeasonalSounds::Init(BirdCore& core, int age, bool dead) {
  _age = age >= 2 && age <= 4 ? age : 1;
  _dead = dead;
  core.GetDayTimeCore().UnsubscribeDayTimeListener(*this);
  core.GetDayTimeCore().SubscribeDayTimeListener(*this);

  const auto clip = [&](std::string_view alive, std::string_view gone) {
    return Sound(dead ? fmt::format("ambience/{}_dead", gone)
                      : fmt::format("ambience/{}_{}", alive, _age));
  };
  AudioCore& audio = core.GetAudioCore();
  audio.SetLeafAmbience(clip("leaves_day", "leaves_day"), clip("leaves_night", "leaves_night"));
  audio.SetWeatherAmbience(clip("weather_day", "weather"), clip("weather_night", "weather"),
                           clip("rain_day", "rain"), clip("rain_night", "rain"));
  audio.SetPauseAmbience(Sound(dead ? "ambience/pause_dead" : "ambience/pause_day"),
                         Sound(dead ? "ambience/pause_dead" : "ambience/pause_night"));
}

void SeasonalSounds::TimeOfDayChanged(bool day) {
  if (!_leafSounds) return;
  _leafSounds->SetClips(
      Sounds(_dead ? "leaf/dead" : fmt::format("leaf/{}_{}", day ? "day" : "night", _age)));
}

}  // namespace perch
