/*
 * Maps the life stage, the hour and whether the bird is dead to clip names, and loads those clips.
 * Init hands the ambience for both day and night to the audio core in one go, and subscribes to
 * the time of day. The leaves' notes are not set there but in TimeOfDayChanged, which uses the age
 * and death that Init stored.
 */
#include "audio/seasonal_sounds.h"

#include "audio/audio_core.h"
#include "audio/game_mixer.h"
#include "audio/leaf_sounds.h"
#include "core/bird_core.h"
#include "core/time/day_time_core.h"

namespace perch {
namespace {

// The name holds "{}" where the stage goes.
SeasonalSounds::SeasonGroup Staged(std::string_view name) {
  // The pattern is known only at run time, so fmt::runtime is needed: "leaf/day_{}" with age 2
  // gives "leaf/day_2".
  const auto stage = [name](int age) { return fmt::format(fmt::runtime(name), age); };
  return {stage(1), stage(2), stage(3), stage(4)};
}

SeasonalSounds::SeasonListGroup StagedSoundNames(std::string_view name) {
  // Each stage's name here stands for a set of sounds, which SoundNames turns into the list of its
  // clips.
  const SeasonalSounds::SeasonGroup stages = Staged(name);
  return {SoundNames(stages.YoungClipName), SoundNames(stages.YoungAdultClipName),
          SoundNames(stages.MiddleAgeClipName), SoundNames(stages.OldClipName)};
}

}  // namespace

SeasonalSounds::Settings SeasonalSounds::Baked() {
  // Designated initialisers must follow the order in which Settings declares its fields.
  return {.leavesDay = StagedSoundNames("leaf/day_{}"),
          .leavesNight = StagedSoundNames("leaf/night_{}"),
          .daySeason = Staged("ambience/leaves_day_{}"),
          .nightSeason = Staged("ambience/leaves_night_{}"),
          .weatherDay = Staged("ambience/weather_day_{}"),
          .weatherNight = Staged("ambience/weather_night_{}"),
          .rainDay = Staged("ambience/rain_day_{}"),
          .rainNight = Staged("ambience/rain_night_{}"),
          .deadLeavesName = SoundNames("leaf/dead"),
          .deadDayName = "ambience/leaves_day_dead",
          .deadNightName = "ambience/leaves_night_dead",
          .deadWeatherName = "ambience/weather_dead",
          .deadRainName = "ambience/rain_dead",
          .pauseDayName = "ambience/pause_day",
          .pauseNightName = "ambience/pause_night",
          .pauseDeadName = "ambience/pause_dead"};
}

void SeasonalSounds::Init(BirdCore& core, int age, bool dead) {
  // Stored before subscribing, because TimeOfDayChanged reads both.
  _age = age;
  _dead = dead;
  // Init may run again when the age or death changes; dropping the old subscription first keeps
  // this from being listed twice.
  core.GetDayTimeCore().UnsubscribeDayTimeListener(*this);
  core.GetDayTimeCore().SubscribeDayTimeListener(*this);

  AudioCore& audio = core.GetAudioCore();
  const Settings& s = _settings;
  if (dead) {
    audio.SetLeafAmbience(LoadClip(s.deadDayName), LoadClip(s.deadNightName));
    // The arguments run day, night, rainy day, rainy night. One clip fills both hours of each
    // pair, so nightfall makes no difference.
    audio.SetWeatherAmbience(LoadClip(s.deadWeatherName), LoadClip(s.deadWeatherName),
                             LoadClip(s.deadRainName), LoadClip(s.deadRainName));
    audio.SetPauseAmbience(LoadClip(s.pauseDeadName), LoadClip(s.pauseDeadName));
    // The stage clips below take no account of death, and would replace the ones just set.
    return;
  }
  audio.SetLeafAmbience(GetClip(age, s.daySeason), GetClip(age, s.nightSeason));
  audio.SetWeatherAmbience(GetClip(age, s.weatherDay), GetClip(age, s.weatherNight),
                           GetClip(age, s.rainDay), GetClip(age, s.rainNight));
  audio.SetPauseAmbience(LoadClip(s.pauseDayName), LoadClip(s.pauseNightName));
}

void SeasonalSounds::TimeOfDayChanged(bool day) {
  if (!_leafSounds) return;
  // Replaces the whole list, so the next tap draws from the new notes.
  _leafSounds->SetClips(GetClips(_age, _dead, day ? _settings.leavesDay : _settings.leavesNight));
}

const AudioClip* SeasonalSounds::GetClip(int age, const SeasonGroup& group) {
  // Picks the name by stage before loading, so one clip is loaded and not four.
  return LoadClip(ForStage(age, group.YoungClipName, group.YoungAdultClipName,
                           group.MiddleAgeClipName, group.OldClipName));
}

AudioClips SeasonalSounds::GetClips(int age, bool dead, const SeasonListGroup& group) const {
  // Death overrides both the age and the group, so the same notes serve day and night.
  if (dead) return LoadClips(_settings.deadLeavesName);
  return LoadClips(ForStage(age, group.YoungClipsName, group.YoungAdultClipsName,
                            group.MiddleAgeClipsName, group.OldClipsName));
}

const AudioClip* SeasonalSounds::LoadClip(std::string_view name) { return Sound(name); }

AudioClips SeasonalSounds::LoadClips(std::span<const std::string> names) {
  return LoadSounds(names);
}

}  // namespace perch
