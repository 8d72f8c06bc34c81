#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/listeners.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace perch {

class BirdCore;
class LeafSounds;

// Chooses the ambience, and the notes of the leaves, for the bird's stage of life or for the time
// after it.
class SeasonalSounds : public Component, public IDayTimeListener {
public:
  // A clip for each stage of life.
  struct SeasonGroup {
    std::string YoungClipName, YoungAdultClipName, MiddleAgeClipName, OldClipName;
  };
  // Clips for each stage of life, of which a tap plays one.
  struct SeasonListGroup {
    std::vector<std::string> YoungClipsName, YoungAdultClipsName, MiddleAgeClipsName, OldClipsName;
  };
  // Each name is that of a clip under "Audio/".
  struct Settings {
    SeasonListGroup leavesDay, leavesNight;
    SeasonGroup daySeason, nightSeason;
    SeasonGroup weatherDay, weatherNight;
    SeasonGroup rainDay, rainNight;
    std::vector<std::string> deadLeavesName;
    std::string deadDayName, deadNightName;
    // Once the bird is gone, day and night sound alike.
    std::string deadWeatherName, deadRainName;
    std::string pauseDayName, pauseNightName, pauseDeadName;
  };
  // The clips that the game's sounds are baked as.
  static Settings Baked();

  explicit SeasonalSounds(Ref<LeafSounds> leafSounds, Settings settings = Baked())
      : _settings(std::move(settings)), _leafSounds(std::move(leafSounds)) {}

  // The age is the life stage, 1 to 4.
  void Init(BirdCore& core, int age, bool dead);
  void TimeOfDayChanged(bool day) override;

  // Any age outside 2 to 4 counts as 1.
  static const AudioClip* GetClip(int age, const SeasonGroup& group);
  AudioClips GetClips(int age, bool dead, const SeasonListGroup& group) const;
  static const AudioClip* LoadClip(std::string_view name);
  // A name with no clip leaves its place empty.
  static AudioClips LoadClips(std::span<const std::string> names);

private:
  Settings _settings;
  Ref<LeafSounds> _leafSounds;
  int _age = 1;
  bool _dead = false;
};

}  // namespace perch
