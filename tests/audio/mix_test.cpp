/*
 * Listens to the running game's mix through a recorder and compares it with what each screen, hour
 * and weather should let through. The tests drive the audio core as the game does, then judge
 * either the recorded level, the names of the playing clips or the snapshot the mixer is heading
 * for. Changes of mix take time, so the game is run on between a request and its measurement.
 * Recorded sound piles up until it is taken, which is why old samples are thrown away before a
 * reading.
 */
#include "audio/audio_core.h"
#include "audio/generic_music_player.h"
#include "audio/leaf_sounds.h"
#include "audio/main_ui_audio.h"
#include "audio/pond_notes.h"
#include "audio/seasonal_sounds.h"
#include "audio/sound_fixture.h"
#include "core/bird_core.h"
#include "core/save/settings_save_load.h"
#include "core/time/day_time_core.h"
#include "engine/math/random.h"
#include "services/forecast.h"

namespace perch {
namespace {

using namespace listening;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ScreenPosition;

// The base fixture is built first, so the app, scene and mixer already exist when the recorder is
// installed and the core is fetched.
struct Mix : SoundFixture {
  void SetWeather(bool day, Icon icon) {
    core.GetDayTimeCore().DebugSetDayTime(day);
    Forecast forecast;
    forecast.Currently.Icon = icon;
    core.WeatherUpdated(forecast);
  }
  // The first take discards whatever was recorded earlier, leaving exactly the stretch asked for.
  std::vector<float> Listen(float seconds) {
    recorder.Take();
    app.RunFor(seconds);
    return recorder.Take();
  }

  AudioRecorder& recorder = AudioRecorder::Install();
  BirdCore& core = BirdCore::Get();
};

TEST_F(Mix, EachPlaceLetsThroughItsOwnSoundsAndSilencesTheRest) {
  const struct {
    ScreenPosition position;
    bool day;
    Icon icon;
    std::set<Bus> heard;
  } places[] = {
      {Default, true, Icon::Rain, {Bus::LeavesDay, Bus::Egg}},
      {Default, false, Icon::None, {Bus::LeavesNight, Bus::Egg}},
      {Left, true, Icon::Rain, {Bus::PondWater, Bus::Pond}},
      {Right, true, Icon::None, {Bus::WeatherDay}},
      {Right, false, Icon::Snow, {Bus::WeatherNight}},
      {Right, true, Icon::Rain, {Bus::RainDay}},
      {Right, false, Icon::Sleet, {Bus::RainNight}},
      {ArtGallery, true, Icon::None, {Bus::PauseDay}},
      {ArtGallery, false, Icon::None, {Bus::PauseNight}},
      {Poetry, true, Icon::None, {Bus::Poem, Bus::GardenAir}},
      {PoemReading, false, Icon::None, {Bus::Poem, Bus::GardenAir}},
      {Garden, true, Icon::None, {Bus::GardenAir}},
      {ScreenPosition::Egg, true, Icon::None, {Bus::Egg}},
  };
  // One tone is sent through each bus in turn, with the hub's own loops out of the way.
  AudioCore& audio = core.GetAudioCore();
  // Any loop left running would add its own level to the probe's reading and make a closed bus
  // look open.
  for (AudioSource* loop : FindAll<AudioSource>()) loop->Stop();
  AudioSource& probe = AddLoop(scene, Bus::Master, "song/clean");
  probe.Play();
  const auto heard = [&] {
    // A snapshot change is given 1.1 seconds to finish before the first bus is measured.
    app.RunFor(1.1f);
    std::set<Bus> buses;
    for (const Bus bus :
         {Bus::Interface, Bus::Effects, Bus::Talking, Bus::Poem, Bus::Egg, Bus::Pond,
          Bus::LeavesDay, Bus::LeavesNight, Bus::WeatherDay, Bus::WeatherNight, Bus::RainDay,
          Bus::RainNight, Bus::PauseDay, Bus::PauseNight, Bus::PondWater, Bus::GardenAir}) {
      probe.Output = GameMixer::Group(bus);
      // This stretch is thrown away, so that sound from the bus measured before does not count
      // towards this one.
      Listen(0.05f);
      const float level = RmsDb(Listen(0.05f));
      // A bus must be plainly open or plainly shut. A level of -60, say, fails here even though
      // the set below would merely leave the bus out.
      EXPECT_TRUE(level > -32 || level < -100) << level;
      if (level > -32) buses.insert(bus);
    }
    return buses;
  };

  // Each place is copied because the three buses heard on all these screens are added to its set.
  for (auto place : places) {
    SetWeather(place.day, place.icon);
    audio.ScreenChanged(place.position);
    place.heard.insert({Bus::Interface, Bus::Effects, Bus::Talking});
    EXPECT_EQ(heard(), place.heard) << "screen " << int(place.position);
  }
  audio.SetPaused(true);
  EXPECT_THAT(heard(), ElementsAre(Bus::Interface, Bus::PauseDay));
  SetWeather(false, Icon::None);
  // Pausing is asked for again once night has fallen, and the pause bus must change from day to
  // night with the hour.
  audio.SetPaused(true);
  EXPECT_THAT(heard(), ElementsAre(Bus::Interface, Bus::PauseNight));
  audio.ScreenChanged(Transitioning);
  EXPECT_THAT(heard(), ElementsAre(Bus::Interface));
  audio.SetVoiceOnly();
  EXPECT_THAT(heard(), ElementsAre(Bus::Talking));
  audio.SetSilence();
  EXPECT_THAT(heard(), IsEmpty());
}

// Requests made under the block must leave the target alone, yet the screen among them must be
// kept. After the block, ending the pause leads to the mix for Left, not back to VoiceOnly.
TEST_F(Mix, ABlockHoldsTheMixButRemembersTheScreen) {
  AudioCore& audio = core.GetAudioCore();
  audio.ToggleBlockSnapUpdates(true);
  audio.SetVoiceOnly();
  audio.ScreenChanged(Left);
  audio.SetPaused(true);
  audio.SetEggUp(true);
  EXPECT_EQ(mixer.Target(), Snapshot::VoiceOnly);
  audio.ToggleBlockSnapUpdates(false);
  audio.SetPaused(false);
  EXPECT_EQ(mixer.Target(), Snapshot::Waterfall);
}

TEST_F(Mix, TheVolumeSettingFollowsTheNaturalLogarithmDownToSilence) {
  core.GetAudioCore().ScreenChanged(Left);
  // Half volume gives 20 * ln(0.5) = -13.86, where the usual base-ten formula would give -6.02.
  // The logarithm has no value at zero, so -80 stands in as the floor.
  for (const auto [volume, decibels] : {std::pair{1.0f, 0.0f}, {0.5f, -13.86f}, {0.0f, -80.0f}}) {
    SettingsSaveLoad::SetVolume(volume);
    core.SettingsUpdated();
    EXPECT_NEAR(mixer.GetFloat("MasterVolume"), decibels, 0.01f);
    app.RunFor(0.5f);
    EXPECT_EQ(PeakDb(Listen(0.2f)) > -100, volume > 0);
  }
}

TEST_F(Mix, PoemChordsTakeTurnsUntilThePoemEnds) {
  AudioCore& audio = core.GetAudioCore();
  audio.StartPoem();
  // The fifth turn comes back to the first chord. Exactly one name may be playing after 1.1
  // seconds, so the chord before it must have stopped by then.
  for (const char* chord : {"1", "2", "3", "4", "1"}) {
    app.RunFor(1.1f);
    EXPECT_THAT(Playing("poem/chord_"), ElementsAre(chord));
    audio.IncrementPoemLine();
  }
  audio.EndPoem(Poetry);
  // A line that arrives after the end must not start another chord.
  audio.IncrementPoemLine();
  app.RunFor(1.1f);
  EXPECT_THAT(Playing("poem/"), IsEmpty());
  EXPECT_EQ(mixer.Target(), Snapshot::Poetry);
}

TEST_F(Mix, EveryStageHasItsOwnAmbienceAndLeaves) {
  auto& leaves = Add<LeafSounds>();
  auto& seasons = Add<SeasonalSounds>(leaves);
  LogCapture log;
  const struct {
    int age;
    bool dead;
    std::string ambience, dayLeaf, nightLeaf;
  } stages[] = {{0, false, "1", "day_1", "night_1"},
                {2, false, "2", "day_2", "night_2"},
                {3, false, "3", "day_3", "night_3"},
                {4, false, "4", "day_4", "night_4"},
                {4, true, "dead", "dead", "dead"}};
  for (const auto& stage : stages) {
    SetWeather(true, Icon::None);
    seasons.Init(core, stage.age, stage.dead);
    // Both loops play whatever the hour, and the mixer decides which is heard. The exact match
    // also proves that the loops of the stage before have stopped, since the same component is
    // initialised again each round.
    EXPECT_THAT(Playing("ambience/leaves_"),
                ElementsAre("day_" + stage.ambience, "night_" + stage.ambience));
    EXPECT_THAT(leaves.GetRandomClip()->Name, testing::HasSubstr(stage.dayLeaf));
    SetWeather(false, Icon::None);
    // Only the hour has changed since the last check, so the leaf clip must follow it without
    // another Init.
    EXPECT_THAT(leaves.GetRandomClip()->Name, testing::HasSubstr(stage.nightLeaf));
  }
  EXPECT_FALSE(log.Contains("not found"));
}

TEST_F(Mix, TheAmbienceSitsWellUnderTheVoice) {
  auto& voice = Add<GenericMusicPlayer>(Bus::Talking, Sounds("voice/syllable"));
  AudioCore& audio = core.GetAudioCore();
  audio.SetVoiceOnly();
  Listen(0.5f);
  recorder.Take();
  // Forty syllables, a tenth of a second apart, make four seconds of speech to average.
  for (int syllable = 0; syllable < 40; ++syllable) {
    voice.PlaySound(voice.GetRandomClip(), 0.6f);
    app.RunFor(0.1f);
  }
  const float speech = RmsDb(recorder.Take());

  Add<SeasonalSounds>(nullptr).Init(core, 2, false);
  SetWeather(true, Icon::Rain);
  for (const ScreenPosition position : {Default, Left, Right}) {
    audio.ScreenChanged(position);
    Listen(0.5f);
    // Eight seconds even out the swells of the ambience. With speech at -20 dB, for example, it
    // would have to stay below -29.
    EXPECT_LT(RmsDb(Listen(8)), speech - 9) << "screen " << int(position);
  }
}

TEST_F(Mix, StaysBelowFullScaleWithEveryToyGoing) {
  core.GetAudioCore().ScreenChanged(Left);
  auto& dots = Add<GenericMusicPlayer>(Bus::Pond);
  auto& rewards = Add<MainUIAudio>();
  const auto water = pond_notes::Water();
  for (int age = 1; age <= 4; ++age) {
    SceneObject& toys = scene.AddChild("Toys");
    const auto loop = [&](Bus bus, const AudioClip* clip) {
      toys.Add<AudioSource>({.clip = clip, .output = GameMixer::Group(bus), .loop = true})
          .PlayInStep();
    };
    for (int pad = 0; pad < 5; ++pad) loop(Bus::Pond, pond_notes::PadLoop(age, pad));
    loop(Bus::Pond, pond_notes::WaterfallClean(age));
    loop(Bus::Pond, pond_notes::WaterfallVibrato(age));
    loop(Bus::Voice, Sound("song/vibrato"));
    rewards.PlaySeedRising();
    rewards.PlayWaterfallUnlock(5);
    const auto lotus = pond_notes::Lotus(age);
    for (int step = 0; step < 240; ++step) {
      // A new note starts on every step, from the water on odd steps and from the lotus on even
      // ones. The inner pick chooses a group and the outer one a clip from it.
      dots.PlaySound(Random::Pick(Random::Pick(step % 2 ? water : lotus)));
      app.Step();
    }
    const float peak = PeakDb(recorder.Take());
    EXPECT_LT(peak, -1) << "stage " << age;
    RecordProperty(fmt::format("peak_{}", age), std::to_string(peak));
    // Without this the loops of one stage would still sound under the next and raise its peak.
    toys.Destroy();
  }
}

}  // namespace
}  // namespace perch
