/*
 * Plays the pond as a player would, with fingers on the screen, and checks what sounds, turns and
 * stops. A PondVisit sets up a pond for an age and a window size. Its hands press, slide and wait,
 * while Playing, Level and Count read back clips, mixer levels and pads. Fades, loops and the
 * bird's song move on during the waits, so the order and length of taps and waits are part of what
 * is tested.
 */
#include "audio/bird_song.h"
#include "audio/pond_notes.h"
#include "core/bird_core.h"
#include "engine/audio/audio_recorder.h"
#include "engine/physics/rigidbody.h"
#include "engine/screen.h"
#include "engine/ui/ui.h"
#include "pond/bouncing_music_dot.h"
#include "pond/lilipad.h"
#include "pond/lotus.h"
#include "pond/music_elements_loader.h"
#include "pond/pond_fixture.h"
#include "pond/pond_touch.h"
#include "pond/waterfall_audio_core.h"
#include "support/listening.h"

namespace perch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum PondVisit::Seed;

// One age for each stage, so stage n is visited at AGES[n - 1]: at 11, for instance, the pads play
// the clips pad/3_1 to pad/3_5.
constexpr int AGES[] = {2, 6, 11, 16};
constexpr int AFTER_THE_DEATH = 18;
// Open water, at the foot of the falls and just left of the middle.
constexpr Vec2 WATER{262, 258};

TEST(PondToys, EveryToyCanBeReachedInEachStageAndWindowShape) {
  for (const glm::ivec2& size : {glm::ivec2(540, 960), {540, 1170}, {768, 1024}}) {
    for (int stage = 1; stage <= 4; ++stage) {
      SCOPED_TRACE(fmt::format("stage {} at {}x{}", stage, size.x, size.y));
      PondVisit pond(AGES[stage - 1], Taken, {.size = size});
      std::vector<Component*> toys(pond.pads.begin(), pond.pads.end());
      for (Lotus* leaf : FindAll<Lotus>()) toys.push_back(leaf);
      for (Lilipad* spinner : FindAll<Lilipad>()) toys.push_back(spinner);
      // Counted first, because the loop below would pass without a check if a kind of toy had not
      // been found.
      ASSERT_THAT(toys, SizeIs(12));
      for (const Component* toy : toys) {
        EXPECT_TRUE(Rect({0, 0}, Screen::Size()).Contains(pond.On(*toy)));
        const auto hit = pond_touch::Hit(pond.On(*toy));
        EXPECT_TRUE(hit && hit->Object == toy->Object())
            << toy->Object().Name << " at x = " << pond.On(*toy).x;
      }
      for (int pad = 0; pad < 5; ++pad) {
        pond.hands.Tap(pond.On(*pond.pads[pad]));
        EXPECT_THAT(pond.Playing(fmt::format("pad/{}_{}", stage, pad + 1)), SizeIs(1));
        EXPECT_EQ(pond.Count(&LilipadSimple::On), pad + 1);
      }
    }
  }
}

// The age given to GetClipForAge picks a set of loops directly: 1 to 4 name their own set, while 0
// and 5 fall back to set 1. Pad indexes 0 to 4 stand for loops 1 to 5 and later ones fall back to
// loop 1, so age 3 with pad 5 gives pad/3_1.
TEST(PondToys, PadsPastTheFifthAndAgesOutsideTheLifeTakeTheFirstLoops) {
  PondVisit pond(5, Taken);
  const MusicElementsLoader& loader = *Find<MusicElementsLoader>();
  const struct {
    int age;
    size_t pad;
    std::string loop;
  } cases[] = {{1, 0, "pad/1_1"}, {0, 4, "pad/1_5"}, {2, 1, "pad/2_2"},
               {3, 5, "pad/3_1"}, {4, 9, "pad/4_1"}, {5, 2, "pad/1_3"}};
  for (const auto& [age, pad, loop] : cases) {
    const AudioClip* clip = MusicElementsLoader::GetClipForAge(age, loader.GetSetForLilipad(pad));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name, "Audio/" + loop) << "age " << age << ", pad " << pad;
  }
}

TEST(PondToys, ThreePadsMakeTheBirdSingUntilThePlayerLeaves) {
  PondVisit pond(5, Taken);
  const auto singing = [] { return Find<BirdSong>()->Singing(); };
  // The second tap on pad 1 turns it off again, so pads 0 and 2 are left on, heard as loops 1 and
  // 3. Two are too few for the song, even after eight seconds.
  for (const int pad : {0, 1, 1, 2}) pond.hands.Tap(pond.On(*pond.pads[pad]));
  EXPECT_THAT(pond.Playing("pad/2_"), ElementsAre("1", "3"));
  EXPECT_FALSE(pond.hands.WaitUntil(singing, 8));

  pond.hands.Tap(pond.On(*pond.pads[3]));
  // The bird takes its time: it is silent for 2.9 seconds after the third pad but sings by 2.9 +
  // 4.2 = 7.1, the limit used again for the second song.
  EXPECT_FALSE(pond.hands.WaitUntil(singing, 2.9f));
  EXPECT_TRUE(pond.hands.WaitUntil(singing, 4.2f));
  EXPECT_TRUE(pond.hands.WaitUntil([&] { return !singing(); }, 23)) << "it stops by itself";

  pond.hands.Tap(pond.On(*pond.pads[4]));
  ASSERT_TRUE(pond.hands.WaitUntil(singing, 7.1f));
  pond.player.GoTo(ScreenPosition::Default);
  EXPECT_FALSE(singing());
  EXPECT_THAT(pond.Playing("pad/"), IsEmpty());
}

TEST(PondToys, PadsThatArriveAfterThePlayerStillAnswer) {
  PondVisit pond(5, Taken);
  // The entries of pond.pads go with their parent, so after Init the pad has to be looked up
  // afresh.
  pond.pads[0]->Object().Parent()->Destroy();
  Find<WaterfallAudioCore>()->Init(*BirdCore::Get().Memory);
  pond.hands.Wait(0.2f);
  const LilipadSimple& pad = *Find<LilipadSimple>();
  pond.hands.Tap(pond.On(pad));
  EXPECT_TRUE(pad.On());
}

TEST(PondToys, APadThatWasFadingWhenThePlayerCameBackEndsWhereItWasGoing) {
  PondVisit pond(5, Taken);
  auto& toys = *Find<WaterfallAudioCore>();
  const auto loop = [&](int pad) -> const AudioSource& {
    return *pond.pads[pad]->Object().Get<AudioSource>();
  };
  pond.hands.Tap(pond.On(*pond.pads[0]));
  // Disabling sends pad 0 towards off, and pad 1 is opened just after, so 0.3 seconds later one
  // loop is on its way down and the other up. Enabling must leave neither halfway: pad 0 ends
  // stopped, pad 1 at full volume.
  toys.ToggleEnabled(false);
  pond.pads[1]->Open();
  pond.hands.Wait(0.3f);
  toys.ToggleEnabled(true);
  pond.hands.Wait(0.1f);
  EXPECT_FALSE(pond.pads[0]->On());
  EXPECT_FALSE(loop(0).IsPlaying());
  EXPECT_TRUE(pond.pads[1]->On());
  EXPECT_TRUE(loop(1).IsPlaying());
  EXPECT_EQ(loop(1).Volume, 1);
}

TEST(PondToys, ADotPlaysDownItsGroupOfNotesAndDiesAway) {
  PondVisit pond(5, Taken);
  pond.hands.Tap(WATER);
  EXPECT_THAT(pond.Playing("pond/water_"), ElementsAre("G5", "E5"));
  EXPECT_TRUE(pond.hands.WaitUntil([] { return !Find<BouncingMusicDot>(); }, 6));
  pond.hands.Wait(4);

  pond.hands.Tap(pond.On(*FindAll<Lotus>()[1]));
  EXPECT_THAT(pond.Playing("pond/lotus_2_"), ElementsAre("G5", "E5"));
  EXPECT_TRUE(pond.hands.WaitUntil([&] { return pond.Playing("pond/lotus_2_D5").size(); }, 1.5f));
  pond.hands.Wait(6);

  // A finger that rests or creeps drops one dot, and one that sweeps drops a few.
  pond.hands.Press(WATER);
  // Moving 20 pixels in 0.3 seconds, about 67 a second, adds no dot. The next slide covers 50 in
  // 0.1, or 500 a second, and adds one to the first, which is still alive.
  pond.hands.Slide(WATER + Vec2(20, 0), 0.3f);
  EXPECT_THAT(FindAll<BouncingMusicDot>(), SizeIs(1));
  pond.hands.Slide(WATER + Vec2(70, 0), 0.1f);
  EXPECT_THAT(FindAll<BouncingMusicDot>(), SizeIs(2));
}

TEST(PondToys, AWaterfallWithoutHoldTimesWaitsForNoPad) {
  TestGame game;
  SceneObject& falls = World::Current().AddScene("Falls");
  Collider& area = falls.AddChild("Area").Add<BoxCollider>();
  Theremin& timed = falls.Add<Theremin>({.unlockSteps = {1, 2}}, area);
  Theremin& untimed = falls.AddChild("Other").Add<Theremin>({.unlockSteps = {}}, area);
  game.Step();
  // Counts below, within and past the two entries are tried, and the answer hangs on the list
  // rather than the count: with entries the waterfall waits even at 7, and with none it does not
  // wait even at 0.
  for (const int unlocked : {-1, 0, 1, 2, 7}) {
    timed.BeginWaitingForUnlock(unlocked);
    untimed.BeginWaitingForUnlock(unlocked);
    EXPECT_TRUE(timed.WaitingForUnlock());
    EXPECT_FALSE(untimed.WaitingForUnlock());
    EXPECT_EQ(untimed.HoldProgress(), 0);
  }
}

TEST(PondToys, TheWaterfallFollowsOneFinger) {
  PondVisit pond(5, Taken);
  const std::vector<float> steps = pond_notes::WaterfallSteps();
  // The fingers take opposite corners, so both pitch and tone tell which one is followed. The
  // first to land leads, and when it lifts the one still down takes over, moving the pitch from
  // the first step to the last.
  pond.hands.Press(pond.OnFalls(0.99f, 0.01f));
  pond.hands.Press(pond.OnFalls(0.01f, 0.99f), 1);
  pond.hands.Wait(0.2f);
  EXPECT_FLOAT_EQ(pond.Level("WaterfallPitch"), steps.front());
  EXPECT_GT(pond.Level("WaterfallCleanVolume"), pond.Level("WaterfallVibratoVolume") + 10);

  pond.hands.Lift();
  pond.hands.Wait(0.2f);
  EXPECT_FLOAT_EQ(pond.Level("WaterfallPitch"), steps.back());
  EXPECT_GT(pond.Level("WaterfallVibratoVolume"), pond.Level("WaterfallCleanVolume") + 10);

  pond.hands.Lift(1);
  EXPECT_EQ(pond.Level("WaterfallCleanVolume"), SILENCE);
  EXPECT_EQ(pond.Level("WaterfallVibratoVolume"), SILENCE);

  // The mixer keeps the last note played; the next visit's first touch at the foot is not it.
  Find<Theremin>()->Init(*BirdCore::Get().Memory);
  // The pitch was left at steps.back(), so reading steps.front() shows that this touch set it
  // anew.
  pond.hands.Press(pond.OnFalls(0.5f, 0.01f));
  pond.hands.Wait(0.2f);
  EXPECT_FLOAT_EQ(pond.Level("WaterfallPitch"), steps.front());
}

TEST(PondToys, AfterTheDeathThereIsOnlyWaterAndItFadesWhenLetGo) {
  PondVisit pond(AFTER_THE_DEATH);
  EXPECT_THAT(pond.pads, IsEmpty());
  EXPECT_FALSE(Find<Lotus>());
  pond.hands.Tap(WATER);
  EXPECT_THAT(pond.Playing("pond/dead"), SizeIs(2));

  pond.hands.Press(pond.OnFalls(0.5f, 0.5f));
  const float held = pond.Level("WaterfallNoToneVolume");
  EXPECT_GT(held, -10);
  EXPECT_EQ(pond.Level("WaterfallCleanVolume"), SILENCE);
  pond.hands.Lift();
  pond.hands.Wait(0.3f);
  // The fall has to be gradual: more than 6 lower after 0.3 seconds yet still above SILENCE, and
  // gone after two more. The clean and vibrato tones, by contrast, are at SILENCE as soon as the
  // last finger lifts.
  EXPECT_THAT(pond.Level("WaterfallNoToneVolume"),
              testing::AllOf(testing::Lt(held - 6), testing::Gt(SILENCE)));
  pond.hands.Wait(2);
  EXPECT_EQ(pond.Level("WaterfallNoToneVolume"), SILENCE);
}

TEST(PondToys, ASmallPadSpinsOnTheWayItWasThrown) {
  PondVisit pond(5, Taken);
  const SceneObject& pad = FindAll<Lilipad>().back()->Object();
  const Rigidbody& top = *pad.GetInChildren<Rigidbody>();
  for (const float turn : {90.f, -90.f}) {
    const auto rim = [&](float t) {
      return playtest::Hand::OnScreen(
          pad.TransformPoint(Euler({0, turn * t, 0}) * Vec3(0.8f, 0, 0)));
    };
    pond.hands.Press(rim(0));
    const float before = top.Object().LocalEuler().y;
    pond.hands.Trace(rim, 0.5f);
    EXPECT_NEAR(DeltaAngle(before, top.Object().LocalEuler().y), turn, 4);
    pond.hands.Lift();
    // A quarter turn in half a second is 180 degrees a second, and the pad keeps about that speed,
    // with its sign, when let go. The body's velocity is in radians.
    EXPECT_NEAR(top.AngularVelocity.y * RAD_TO_DEG, turn / 0.5f, 45);
  }
}

TEST(PondToys, NothingIsPlayedThroughAButtonOrAMenusShade) {
  for (const bool button : {true, false}) {
    PondVisit pond(5, Taken);
    SceneObject& canvas = ui::AddCanvas(World::Current().Persistent(), "Cover", {}).Object();
    if (button) {
      ui::AddButton(canvas, "Everywhere", {.anchors = ui::FILL});
    } else {
      ui::AddImage(canvas, "Shade", {.anchors = ui::FILL}, {}, Rgb(0, 0.5f)).BlocksPointer = true;
    }
    pond.hands.Step();
    pond.hands.Press(pond.On(*pond.pads[0]));
    pond.hands.Press(WATER, 1);
    pond.hands.Press(pond.OnFalls(0.5f, 0.5f), 2);
    EXPECT_EQ(pond.Count(&LilipadSimple::On), 0) << button;
    EXPECT_FALSE(Find<BouncingMusicDot>()) << button;
    EXPECT_FALSE(Find<Theremin>()->OnWaterfall) << button;
    canvas.Destroy();
  }
}

TEST(PondToys, TheMixHasHeadroomWithEveryToyGoingAndTheBirdSinging) {
  for (const int age : AGES) {
    AudioRecorder* recorder = nullptr;
    PondVisit pond(age, Taken, {}, [&] { recorder = &AudioRecorder::Install(); });
    for (const LilipadSimple* pad : pond.pads) pond.hands.Tap(pond.On(*pad));
    ASSERT_TRUE(pond.hands.WaitUntil([] { return Find<BirdSong>()->Singing(); }, 8));
    // What this returns is dropped, so that the peak is taken from the busy stretch after the bird
    // has begun.
    recorder->Take();
    pond.hands.Press(pond.OnFalls(0.9f, 0.5f), 1);
    for (int round = 0; round < 6; ++round) {
      for (const Lotus* leaf : FindAll<Lotus>()) {
        pond.hands.Tap(pond.On(*leaf));
        pond.hands.Tap(WATER + Vec2(25 * (leaf->Index - 1), 0));
        pond.hands.Wait(0.1f);
      }
    }
    const float peak = listening::PeakDb(recorder->Take());
    EXPECT_THAT(peak, testing::AllOf(testing::Lt(-1), testing::Gt(-15))) << "age " << age;
    RecordProperty(fmt::format("peak_{}", age), std::to_string(peak));
  }
}

}  // namespace
}  // namespace perch
