/*
 * Checks playback, mixer groups and the resulting sound. Without a device the tests look at the
 * state of sources and groups; with an AudioRecorder installed they measure the samples. Take
 * hands over what has been recorded since the last call, so a test can listen to one stretch at a
 * time.
 */
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"
#include "support/listening.h"

namespace perch {
namespace {

using namespace listening;

struct Audio : testing::Test {
  AudioSource& Source(const char* clip, bool loop) {
    return scene.AddChild("Source").Add<AudioSource>(
        {.clip = AudioClip::Load(clip), .output = &group, .loop = loop});
  }

  App app;
  SceneObject& scene = World::Current().AddScene("Test");
  AudioMixer mixer;
  // The group that the sources play into sits under the master, so both groups' settings act on
  // them.
  AudioMixerGroup& master = mixer.AddGroup();
  AudioMixerGroup& group = mixer.AddGroup(&master);
};

TEST_F(Audio, WithNoDeviceAClipLastsItsLengthAtItsPitchEvenWhileGameTimeStands) {
  Time::SetScale(0);
  AudioSource& once = Source("Audio/song/clean", false);
  AudioSource& loop = Source("Audio/song/clean", true);
  once.Pitch = 2;
  once.Play();
  loop.Play();
  // At pitch 2 the clip lasts half its length. The two runs stop 0.05 s before and after that
  // point, and game time is at a standstill throughout.
  app.RunFor(once.Clip()->Length / 2 - 0.05f);
  EXPECT_TRUE(once.IsPlaying());
  app.RunFor(0.1f);
  EXPECT_FALSE(once.IsPlaying());

  app.RunFor(10);
  EXPECT_TRUE(loop.IsPlaying());
  loop.Object().Destroy();
  app.Step();
  EXPECT_TRUE(app.Get<AudioSystem>().Playing().empty());
}

TEST_F(Audio, ANewTransitionGoesOnFromWhereTheLastHadGot) {
  mixer.TransitionTo({{{&group, SILENCE}}}, 1);
  app.RunFor(0.5f);
  // The fade is linear in gain, not in decibels: halfway from 1 to silence is 0.5. The next
  // transition starts there and ends at -20 dB, a gain of 0.1.
  EXPECT_NEAR(group.Gain(), 0.5f, 0.01f);
  mixer.TransitionTo({{{&group, -20}}}, 2);
  EXPECT_NEAR(group.Gain(), 0.5f, 0.01f);
  app.RunFor(2.1f);
  EXPECT_NEAR(group.Gain(), 0.1f, 1e-4f);
}

TEST_F(Audio, ATweenOfOneParameterLeavesAnotherMoving) {
  mixer.ExposePitch("One", master);
  mixer.ExposePitch("Other", group);
  mixer.TweenFloat("One", 2, 1);
  mixer.TweenFloat("Other", 4, 1);
  app.RunFor(0.5f);
  // Setting the value directly ends its own tween but not the other. The master reaches 2, the
  // group keeps 1.5, and the pitch multiplies down the tree to 3.
  mixer.SetFloat("Other", 1.5f);
  app.RunFor(1);
  EXPECT_FLOAT_EQ(group.Pitch(), 3);
}

TEST_F(Audio, TheLevelsAndPitchesOfAGroupAndItsParentAreHeard) {
  AudioRecorder& recorder = AudioRecorder::Install();
  mixer.ExposeVolume("Master", master);
  mixer.ExposePitch("Pitch", group);
  Source("Audio/song/clean", true).Play();
  app.RunFor(4);
  const float full = RmsDb(recorder.Take());

  mixer.SetFloat("Master", -6);
  mixer.SetFloat("Pitch", 2);
  mixer.TransitionTo({{{&group, -4}}}, 0);
  app.RunFor(4);
  const auto heard = LeftChannel(recorder.Take());
  // Levels in decibels add up along the tree: -6 from the master and -4 from the group make 10
  // less.
  EXPECT_NEAR(RmsDb(heard), full - 10, 0.5f);
  EXPECT_NEAR(Pitch(heard, AudioRecorder::RATE), KeyOf("A6"), 0.02);
}

TEST_F(Audio, ALoopNeverClicksAsItStartsWrapsIsSilencedReturnsOrStops) {
  AudioRecorder& recorder = AudioRecorder::Install();
  AudioSource& tone = Source("Audio/waterfall/clean_1", true);
  tone.Play();
  app.RunFor(0.5f);
  auto sound = recorder.Take();
  // The steady tone sets the measure for a click. The first 4000 samples are left out here, but
  // they remain in the sound judged at the end, so the start is tested as well.
  const float steady = Sharpest(std::span<const float>(LeftChannel(sound)).subspan(4000));

  app.RunFor(7);
  for (const float level : {SILENCE, 0.0f, SILENCE, 0.0f}) {
    mixer.TransitionTo({{{&group, level}}}, 0.02f);
    app.RunFor(0.72f);
  }
  // Calling Play on a tone that is already playing must not click either.
  tone.Play();
  app.RunFor(0.32f);
  tone.Stop();
  app.RunFor(0.2f);
  std::ranges::copy(recorder.Take(), std::back_inserter(sound));
  EXPECT_LT(Sharpest(LeftChannel(sound)), steady * 2);
  EXPECT_LT(PeakDb(std::span(sound).last(9600)), -100);
}

TEST_F(Audio, LoopsStartedInStepAreInTime) {
  AudioRecorder& recorder = AudioRecorder::Install();
  const auto listen = [&] {
    app.RunFor(0.2f);
    // The first 0.2 s are thrown away, so the start of a new source doesn't affect the level.
    recorder.Take();
    app.RunFor(3);
    return RmsDb(recorder.Take());
  };
  // Only a copy that is exactly in time doubles the sound.
  Source("Audio/waterfall/no_tone", true).PlayInStep();
  const float one = listen();
  Source("Audio/waterfall/no_tone", true).PlayInStep();
  // Two equal signals in time double the amplitude, which is about 6 dB. Unrelated ones would add
  // only about 3 dB, outside the tolerance.
  EXPECT_NEAR(listen() - one, 6, 1);
}

}  // namespace
}  // namespace perch
