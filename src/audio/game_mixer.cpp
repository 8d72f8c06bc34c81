/*
 * Builds the tree of mixer groups, turns a snapshot into levels for them, and loads clips by their
 * names under "Audio/". The constructor makes the groups from the table of parents, exposes
 * volumes and pitches by name, and starts at Snapshot::Nothing. A transition sets only the groups
 * directly under Master, so the song and waterfall levels, which lie deeper, keep whatever was
 * last set by name.
 */
#include "audio/game_mixer.h"

#include "engine/app.h"

namespace perch {
namespace {

using Levels = std::vector<std::pair<Bus, float>>;

// Every other bus lies directly under Master, and it is those that the snapshots set.
constexpr std::pair<Bus, Bus> PARENTS[] = {
    {Bus::Talking, Bus::Voice},
    {Bus::Song, Bus::Voice},
    {Bus::SongClean, Bus::Song},
    {Bus::SongVibrato, Bus::Song},
    {Bus::Waterfall, Bus::Pond},
    {Bus::WaterfallClean, Bus::Waterfall},
    {Bus::WaterfallVibrato, Bus::Waterfall},
    {Bus::WaterfallNoTone, Bus::Pond},
};

// A bus that is not in the table lies under Master. That goes for Master too, which comes out as
// its own parent.
Bus ParentOf(Bus bus) {
  const auto found = std::ranges::find(PARENTS, bus, &std::pair<Bus, Bus>::first);
  return found == std::end(PARENTS) ? Bus::Master : found->second;
}

// The bird, the buttons and the things in the world, over the sounds of a place.
Levels Place(Levels own) {
  own.insert(own.end(), {{Bus::Interface, 0}, {Bus::Voice, 0}, {Bus::Effects, 0}});
  return own;
}

// What a snapshot lets through, in decibels. It silences the rest.
Levels LevelsOf(Snapshot snapshot) {
  using enum Bus;
  switch (snapshot) {
    case Snapshot::DefaultDay: return Place({{LeavesDay, 0}, {Egg, 0}});
    case Snapshot::DefaultNight: return Place({{LeavesNight, 0}, {Egg, 0}});
    case Snapshot::WeatherDay: return Place({{WeatherDay, 0}});
    case Snapshot::WeatherNight: return Place({{WeatherNight, 0}});
    case Snapshot::WeatherRainDay: return Place({{RainDay, 0}});
    case Snapshot::WeatherRainNight: return Place({{RainNight, 0}});
    case Snapshot::Waterfall: return Place({{PondWater, 0}, {Pond, 0}});
    // The garden's air stays beneath the chords, at a little under half its full gain.
    case Snapshot::Poetry: return Place({{Poem, 0}, {GardenAir, -7}});
    case Snapshot::ArtGalleryDay: return Place({{PauseDay, -2}});
    case Snapshot::ArtGalleryNight: return Place({{PauseNight, -2}});
    case Snapshot::Garden: return Place({{GardenAir, 0}});
    case Snapshot::Egg: return Place({{Egg, 0}});
    // The pause menu does not go through Place, so the voice and the effects fall silent behind
    // it.
    case Snapshot::PauseDay: return {{Interface, 0}, {PauseDay, 0}};
    case Snapshot::PauseNight: return {{Interface, 0}, {PauseNight, 0}};
    case Snapshot::VoiceOnly: return {{Voice, 0}};
    // The button that led out of a scene rings on.
    case Snapshot::Nothing: return {{Interface, 0}};
    // An empty list silences every group under Master, the buttons too.
    case Snapshot::Silence: break;
  }
  return {};
}

}  // namespace

GameMixer::GameMixer() {
  // Groups are made in the order of the enum, so a parent must stand before its children there:
  // Song before SongClean. Master comes first and is handed its own slot, which is still null.
  for (size_t i = 0; i < _buses.size(); ++i)
    _buses[i] = &AddGroup(_buses[size_t(ParentOf(Bus(i)))]);
  const auto group = [this](Bus bus) -> AudioMixerGroup& { return *_buses[size_t(bus)]; };
  ExposeVolume("MasterVolume", group(Bus::Master));
  // The bird's two loops play from its Awake on, so their groups begin at silence until a note
  // raises them.
  ExposeVolume("BirdCleanVolume", group(Bus::SongClean), SILENCE);
  ExposeVolume("BirdVibratoVolume", group(Bus::SongVibrato), SILENCE);
  ExposeVolume("WaterfallCleanVolume", group(Bus::WaterfallClean), SILENCE);
  ExposeVolume("WaterfallVibratoVolume", group(Bus::WaterfallVibrato), SILENCE);
  ExposeVolume("WaterfallNoToneVolume", group(Bus::WaterfallNoTone), SILENCE);
  ExposePitch("BirdPitch", group(Bus::Talking));
  ExposePitch("BirdSingingPitch", group(Bus::Song));
  ExposePitch("WaterfallPitch", group(Bus::Waterfall));
  TransitionTo(Snapshot::Nothing, 0);
}

GameMixer& GameMixer::Current() { return App::Current().Get<GameMixer>(); }

void GameMixer::TransitionTo(Snapshot snapshot, float seconds) {
  const Levels heard = LevelsOf(snapshot);
  AudioMixerSnapshot mix;
  // Starts past Master, which would pass the test below as its own parent and be silenced. For
  // WeatherDay this gives 0 to WeatherDay, Interface, Voice and Effects, and silence to the
  // others, such as Egg and Pond.
  for (size_t i = 1; i < _buses.size(); ++i) {
    if (ParentOf(Bus(i)) != Bus::Master) continue;
    const auto level = std::ranges::find(heard, Bus(i), &Levels::value_type::first);
    mix.Levels.emplace_back(_buses[i], level == heard.end() ? SILENCE : level->second);
  }
  AudioMixer::TransitionTo(mix, seconds);
  _target = snapshot;
}

constexpr std::string_view AUDIO = "Audio/";

const AudioClip* Sound(std::string_view name) {
  return AudioClip::Load(fmt::format("{}{}", AUDIO, name));
}

AudioClips Sounds(std::string_view name) {
  return AudioClip::LoadVariants(fmt::format("{}{}", AUDIO, name));
}

std::vector<std::string> SoundNames(std::string_view name) {
  std::vector<std::string> names;
  // Sound() puts the prefix back, so it is cut here: "Audio/voice/yell_1" becomes "voice/yell_1".
  for (const AudioClip* clip : Sounds(name)) names.push_back(clip->Name.substr(AUDIO.size()));
  return names;
}

AudioClips LoadSounds(std::span<const std::string> names) {
  AudioClips clips;
  for (const std::string& name : names) clips.push_back(Sound(name));
  return clips;
}

AudioSource& AddLoop(SceneObject& object, Bus bus, std::string_view name) {
  return object.Add<AudioSource>({.clip = name.empty() ? nullptr : Sound(name),
                                  .output = GameMixer::Group(bus),
                                  .loop = true});
}

}  // namespace perch
