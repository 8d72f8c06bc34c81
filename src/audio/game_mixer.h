#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace perch {

// The groups of the game's mixer. game_mixer.cpp says which lies under which.
enum class Bus {
  Master,
  Interface,  // Buttons and options: heard everywhere, even in the pause menu.
  Effects,    // Whatever makes a sound in the world.
  Voice,      // The bird, and the tones that go with its speech.
  Talking,    // Its syllables, at "BirdPitch".
  Song,
  SongClean,
  SongVibrato,
  Poem,
  Egg,
  Pond,  // The pads and the dots.
  Waterfall,
  WaterfallClean,
  WaterfallVibrato,
  WaterfallNoTone,
  LeavesDay,
  LeavesNight,
  WeatherDay,
  WeatherNight,
  RainDay,
  RainNight,
  PauseDay,
  PauseNight,
  PondWater,
  GardenAir,
  Count
};

enum class Snapshot {
  Nothing,
  DefaultDay,
  DefaultNight,
  WeatherDay,
  WeatherNight,
  WeatherRainDay,
  WeatherRainNight,
  Waterfall,
  Poetry,
  ArtGalleryDay,
  ArtGalleryNight,
  Garden,
  VoiceOnly,
  PauseDay,
  PauseNight,
  Egg,
  Silence
};

// The game's one mixer. Its levels are "MasterVolume", "BirdCleanVolume", "BirdVibratoVolume",
// "WaterfallCleanVolume", "WaterfallVibratoVolume" and "WaterfallNoToneVolume"; its pitches are
// "BirdPitch", "BirdSingingPitch" and "WaterfallPitch".
class GameMixer : public AudioMixer {
public:
  GameMixer();

  static GameMixer& Current();
  static const AudioMixerGroup* Group(Bus bus) { return Current()._buses[size_t(bus)]; }

  void TransitionTo(Snapshot snapshot, float seconds);
  // The snapshot that the mix is at, or on its way to.
  Snapshot Target() const { return _target; }

private:
  std::array<AudioMixerGroup*, size_t(Bus::Count)> _buses{};
  Snapshot _target = Snapshot::Nothing;
};

// Clips by the names in docs/sound.md: Sound("ui/select"), or the variants Sounds("voice/yell").
const AudioClip* Sound(std::string_view name);
AudioClips Sounds(std::string_view name);

// Adds a looping source, which is not yet playing. It has no clip if it is given no name.
AudioSource& AddLoop(SceneObject& object, Bus bus, std::string_view name = {});

}  // namespace perch
