#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// The names of the variants, for Sound(): voice/yell_1, voice/yell_2 and so on.
std::vector<std::string> SoundNames(std::string_view name);
// A clip for each name, in its place; null for a name that has none.
AudioClips LoadSounds(std::span<const std::string> names);

// The stage of life whose clips an age takes: any age outside 2 to 4 counts as 1.
constexpr int StageOfLife(int age) { return age >= 2 && age <= 4 ? age : 1; }

// Of the clips for the four stages of life, that of an age's stage.
template <typename Names>
const Names& ForStage(int age, const Names& one, const Names& two, const Names& three,
                      const Names& four) {
  switch (StageOfLife(age)) {
    case 2: return two;
    case 3: return three;
    case 4: return four;
    default: return one;
  }
}

// Adds a looping source, which is not yet playing. It has no clip if it is given no name.
AudioSource& AddLoop(SceneObject& object, Bus bus, std::string_view name = {});

}  // namespace perch
