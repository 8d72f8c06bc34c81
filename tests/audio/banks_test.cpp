/*
 * Checks that the sound banks play the clips they should, and how shared players limit, stop, fade
 * and repeat them. A test adds a bank or player to the fixture's scene, calls its operations, and
 * compares the names of the clips now playing, often filtered by a prefix. Fades and the freeing
 * of pool places need time to pass, so tests of those run the app between a call and its check.
 */
#include "audio/bird_foley.h"
#include "audio/dialogue_audio.h"
#include "audio/drawing_audio.h"
#include "audio/egg_audio.h"
#include "audio/galleries_audio.h"
#include "audio/garden_ui_audio.h"
#include "audio/leaf_sounds.h"
#include "audio/main_ui_audio.h"
#include "audio/plant_music.h"
#include "audio/poetry_audio.h"
#include "audio/rainbow_audio_handler.h"
#include "audio/sound_fixture.h"
#include "audio/speech_audio.h"
#include "body/tap_sway.h"

namespace perch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct Banks : SoundFixture {
  // A misspelt clip would otherwise be noticed only as a silence.
  template <class Bank>
  void ExpectSounds(std::initializer_list<void (Bank::*)()> operations) {
    // The bank is added once and its operations run one after another without a pause. Earlier
    // clips may still be sounding, so each call is checked for one more than before, and a failure
    // prints the operation's place in the list, counted from 0.
    auto& bank = Add<Bank>();
    for (const auto& operation : operations) {
      const size_t before = Playing().size();
      (bank.*operation)();
      EXPECT_THAT(Playing(), SizeIs(before + 1))
          << typeid(Bank).name() << &operation - operations.begin();
    }
  }
};

TEST_F(Banks, EveryOperationHasItsClip) {
  using Ui = MainUIAudio;
  ExpectSounds<Ui>({&Ui::PlaySideArrow, &Ui::PlayButtonUnlock, &Ui::PlaySelectButton,
                    &Ui::PlayBackButton, &Ui::PlaySleepBubble, &Ui::Cronch, &Ui::FruitSparkles,
                    &Ui::FruitShine, &Ui::PickFruit, &Ui::PlaySeedRising, &Ui::PlayPlantReveal,
                    &Ui::PlayPlantSelect, &Ui::PlayPlantSparkles});
  ExpectSounds<EggAudio>({&EggAudio::PlayCrack, &EggAudio::PlayEggUp, &EggAudio::PlayEggDown,
                          &EggAudio::PlayEggRotate1, &EggAudio::PlayEggRotate2,
                          &EggAudio::PlayResetMusic, &EggAudio::PlayResetClimax});
  using Garden = GardenUIAudio;
  ExpectSounds<Garden>({&Garden::PlantClick, &Garden::PlantConfirm, &Garden::PlantPlant,
                        &Garden::OptionHover, &Garden::BackButton});
  ExpectSounds<DialogueAudio>(
      {&DialogueAudio::PlayHover, &DialogueAudio::PlaySelect, &DialogueAudio::PlayAppear});
  ExpectSounds<GalleriesAudio>({&GalleriesAudio::Arrow, &GalleriesAudio::BackButton});
  ExpectSounds<PoetryAudio>({&PoetryAudio::TurnPage, &PoetryAudio::BackButton});
  ExpectSounds<SpeechAudio>({&SpeechAudio::PlayMusicalNote, &SpeechAudio::PlayShakeyIcon});
  ExpectSounds<RainbowAudioHandler>({&RainbowAudioHandler::PlayBigWaveyRainbow});
  ExpectSounds<BirdFoley>({&BirdFoley::TriggerSound});
}

TEST_F(Banks, AFullPoolDropsSoundsUntilAClipsLengthOfGameTimeHasPassed) {
  // The last argument is the size of the pool: of the three plays that follow, only two are heard.
  auto& player = Add<GenericMusicPlayer>(Bus::Effects, AudioClips{}, 2);
  const AudioClip* clip = Sound("ui/select");
  player.PlaySoundPitchShifted(clip, 1, 0.2f);
  for (int i = 0; i < 2; ++i) player.PlaySound(clip);
  EXPECT_THAT(Playing(), SizeIs(2));

  player.StopSound(clip, 0.1f);
  app.RunFor(0.2f);
  // With time at a standstill, five seconds of running free nothing. The two stopped sounds are
  // silent but still hold their places, so the next play is dropped.
  Time::SetScale(0);
  app.RunFor(5);
  player.PlaySound(clip);
  EXPECT_THAT(Playing(), IsEmpty());

  Time::SetScale(1);
  app.RunFor(clip->Length);
  player.PlaySound(clip, 0.5f);
  ASSERT_THAT(Playing(), SizeIs(1));
  EXPECT_EQ(app.Get<AudioSystem>().Playing()[0]->Volume, 0.5f);
  // The first sound was played with a shifted pitch. A reused source must not carry that into a
  // plain play.
  EXPECT_EQ(app.Get<AudioSystem>().Playing()[0]->Pitch, 1);
}

TEST_F(Banks, AStopFindsEveryClipOfThatName) {
  auto& player = Add<GenericMusicPlayer>();
  // A copy has the same name but another address, so stopping it ends both plays only if clips are
  // matched by name.
  const AudioClip twin = *Sound("egg/reset_music");
  player.PlaySound(Sound("egg/reset_music"));
  player.PlaySound(&twin);
  player.PlaySound(Sound("egg/reset_climax"));
  player.StopSound(&twin, 0.5f);
  app.RunFor(0.6f);
  EXPECT_THAT(Playing("egg/"), ElementsAre("reset_climax"));
}

TEST_F(Banks, AnEmptyListOrAMissingClipPlaysNothing) {
  // The list is empty, so both the random choice and index 3 have nothing to find. Each call must
  // pass quietly instead of reading beyond the list.
  auto& player = Add<GenericMusicPlayer>(Bus::Effects, Sounds("no/such"));
  player.PlaySound(player.GetRandomClip());
  player.PlayClipAtIndex(3);
  player.PlaySound(Sound("no/such"));
  player.StopSound(nullptr, 1);
  AddLoop(scene, Bus::Effects, "no/such").Play();
  app.Step();
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(Banks, ListsThatGoInTurnEachWrapInTheirOwnWay) {
  auto& speech = Add<SpeechAudio>();
  auto& foley = Add<BirdFoley>();
  for (int i = 0; i < 7; ++i) {
    speech.PlayExclamation();
    foley.TriggerStep();
  }
  // Seven calls go past the end of both lists: five exclamations come round to 2, and six
  // footsteps to 1.
  EXPECT_THAT(Playing("speech/exclamation_"), ElementsAre("1", "2", "3", "4", "5", "1", "2"));
  EXPECT_THAT(Playing("bird/footstep_"), ElementsAre("1", "2", "3", "4", "5", "6", "1"));

  auto& ui = Add<MainUIAudio>();
  for (const int pad : {1, 9}) {
    ui.PlayWaterfallUnlock(pad);
    ui.PlayNextWaterfallUnlock();
  }
  // The waterfall list doesn't wrap. Pad 1 plays clip 2 and then 3, while pad 9 lies beyond the
  // end and holds at clip 6, as does the one after it.
  EXPECT_THAT(Playing("waterfall/progression_"), ElementsAre("2", "3", "6", "6"));
}

TEST_F(Banks, ASparkleLoopSwitchedOnAgainStaysOnAndLetsTheOtherFade) {
  auto& ui = Add<MainUIAudio>();
  ui.PlayPlantSparkles();
  ui.SetPoetrySparkleLoop(true);
  ui.StopPlantSparkles();
  ui.SetPoetrySparkleLoop(false);
  app.RunFor(2);
  // The loop comes back on while its own fade may still be running. If that fade went on, the loop
  // would be silent by the end of the 16 seconds, whereas the plant sparkles should have faded out
  // by then.
  ui.SetPoetrySparkleLoop(true);
  app.RunFor(16);
  ASSERT_THAT(Playing(), ElementsAre("poem/sparkle_loop"));
  EXPECT_EQ(app.Get<AudioSystem>().Playing()[0]->Volume, 1);
}

TEST_F(Banks, TappedLeavesSoundUnlessTheirPlantIsPausedOrGivesThemNoNote) {
  auto& tree = Add<TapSway>(TapSway::Settings{});
  Add<LeafSounds>();
  auto& loud = Add<TapSway>(TapSway::Settings{});
  auto& mute = Add<TapSway>(TapSway::Settings{});
  // The mute leaf is listed twice, first without a note and then with one. The first entry counts,
  // so harp_2 is never heard.
  auto& plant = Add<PlantMusic>(std::vector<PlantMusic::LeafMusic>{
      {loud, Sound("plant/harp_1")}, {mute, nullptr}, {mute, Sound("plant/harp_2")}});
  for (const bool paused : {false, true}) {
    plant.Paused = paused;
    for (TapSway* leaf : {&tree, &loud, &mute}) leaf->RegisterHit(0, {});
  }
  // The tree belongs to no plant, so pausing doesn't affect it and it rustles on both passes. The
  // loud leaf plays its note only on the pass that isn't paused.
  EXPECT_THAT(Playing("leaf/"), SizeIs(2));
  EXPECT_THAT(Playing("plant/"), ElementsAre("harp_1"));
}

TEST_F(Banks, TheBrushIsHeardUntilTheLastStrokeEnds) {
  auto& brush = Add<DrawingAudio>();
  const AudioSource& source = *brush.Object().Get<AudioSource>();
  brush.HandleLineStarted(1);
  const float firstPitch = source.Pitch;
  brush.SetColour(99);
  // A colour chosen during a stroke leaves the pitch alone; it is heard from the start of the next
  // stroke.
  EXPECT_EQ(source.Pitch, firstPitch);
  brush.HandleLineStarted(2);
  EXPECT_GT(source.Pitch, firstPitch);
  for (const int stroke : {1, 2}) {
    brush.HandleLineStopped(stroke);
    app.RunFor(0.2f);
    // Stroke 2 is still being drawn when stroke 1 ends, so the volume stays at 1 and falls to 0
    // only after the second ends.
    EXPECT_EQ(source.Volume, stroke == 1 ? 1 : 0);
  }
  // The brush is silenced by its volume alone, and the source keeps running.
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace perch
