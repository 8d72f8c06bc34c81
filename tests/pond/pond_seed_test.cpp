/*
 * Plays the pond by touch, from the first held note to the seed, and checks what is unlocked and
 * which ways on are open. Notes held on the waterfall open the pads one after another, and the
 * last of them brings up a seed that turns into a shrub. PondVisit brings the player to the
 * waterfall, and its prepare function runs before the game starts, so a test can shape the save
 * that the scene will find. The last test takes the other road to a seed, the floaty puzzle.
 */
#include "activities/garden/garden_save_load.h"
#include "activities/garden/seed_manager.h"
#include "audio/bird_song.h"
#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "mind/bird_memory.h"
#include "pond/lilypad_floaties.h"
#include "pond/lilypad_floaty_distributor.h"
#include "pond/pond_fixture.h"

namespace perch {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Makes a save in which the garden is known and one shrub already stands in it. It has to run
// before the scene starts, and there must be at least one seed for front() to give.
void PlantOne() {
  const Seed* seed = SeedManager::GetAllSeeds().front();
  GardenSaveLoad::SeedUnlocked(seed->Id);
  GardenSaveLoad::ShrubUnlocked(seed->Id);
  GardenSaveLoad::ShrubPlanted({.SeedId = seed->Id, .Hole = "sh3", .Seed = seed});
  SaveLoad::SetGardenUnlocked(true);
  MemorySaveLoad::SetSeenGarden(true);
}

TEST(PondSeed, HeldNotesOpenEveryPadAndRaiseOneSeedADay) {
  // Both visits use these options. The inner block ends the first game before the second begins,
  // so the open pads found there come from what was kept and not from objects still alive.
  TestGame::Options options;
  {
    PondVisit pond(5, PondVisit::Seed::Waiting, options, PlantOne);
    pond.hands.Tap(pond.On(*pond.pads[0]));
    EXPECT_EQ(pond.Count(&LilipadSimple::On), 0) << "a folded pad is no switch";

    pond.hands.Press(pond.OnFalls(0.5f, 0.5f));
    // One unbroken press opens all five. Each pad has 6 seconds to follow the one before, and as
    // each count is awaited in turn, two pads opening in the same step would fail. Every open pad
    // adds one clip, so 3 open pads mean 3 playing.
    for (int open = 1; open <= 5; ++open) {
      ASSERT_TRUE(
          pond.hands.WaitUntil([&] { return pond.Count(&LilipadSimple::IsOpen) == open; }, 6));
      EXPECT_THAT(pond.Playing("pad/2_"), SizeIs(open));
    }
    pond.hands.Lift();
    EXPECT_FALSE(playtest::Hand::Reach("Right Arrow")) << "the player stays for the seed";

    ASSERT_TRUE(pond.hands.WaitUntil([] { return TestGame::FindObject("Seed"); }, 3));
    EXPECT_LT(TestGame::FindObject("Seed")->Position().y, -2) << "it starts under the water";
    EXPECT_TRUE(Find<BirdSong>()->Singing());
    ASSERT_TRUE(pond.hands.WaitUntil([] { return TestGame::FindObject("Shrub"); }, 8));
    EXPECT_THAT(SeedManager::GetUnplantedShrubs(), SizeIs(1));
    EXPECT_TRUE(BirdCore::Get().Memory->SangToday());

    pond.hands.Wait(7);
    pond.player.Listen();
    EXPECT_TRUE(playtest::Hand::Reach("Garden"));
    EXPECT_TRUE(playtest::Hand::Reach("Right Arrow"));
  }
  PondVisit again(5, PondVisit::Seed::Waiting, options);
  EXPECT_EQ(again.Count(&LilipadSimple::IsOpen), 5);
  EXPECT_FALSE(Find<Theremin>()->WaitingForUnlock());
}

TEST(PondSeed, TheFirstSeedUnlocksTheGardenAndLeavesNoOtherWayOn) {
  PondVisit pond(2);
  playtest::PlayPond(pond.player);
  pond.hands.Wait(2);
  EXPECT_TRUE(SaveLoad::GardenUnlocked());
  EXPECT_THAT(GardenSaveLoad::GetUnlockedSeeds(), SizeIs(1));
  EXPECT_TRUE(playtest::Hand::Reach("Garden"));
  // Unlike the visit with a planted garden, where both ways are open after the seed, here the
  // garden is the only one offered.
  EXPECT_FALSE(playtest::Hand::Reach("Right Arrow"));
}

TEST(PondSeed, WithNoSeedLeftThePlayerIsLetGo) {
  PondVisit pond(5, PondVisit::Seed::Waiting, {}, [] {
    // With every seed unlocked beforehand, there is none left for the pond to give.
    for (const Seed* seed : SeedManager::GetAllSeeds()) GardenSaveLoad::SeedUnlocked(seed->Id);
    BirdCore::Get().DebugMode = true;
  });
  pond.hands.Press(pond.OnFalls(0.5f, 0.5f));
  // At no more than 6 seconds a pad, as in the first test, five pads need at most 30.
  pond.hands.Wait(32);
  pond.hands.Lift();
  pond.player.Listen();
  EXPECT_EQ(pond.Count(&LilipadSimple::IsOpen), 5);
  EXPECT_THAT(GardenSaveLoad::GetUnlockedShrubs(), IsEmpty());
  EXPECT_TRUE(playtest::Hand::Reach("Right Arrow"));
}

TEST(PondSeed, AShortBreathCarriesOnTheNoteAndALongOneStartsAfresh) {
  PondVisit pond(5);
  const Theremin& instrument = *Find<Theremin>();
  const auto hold = [&](float seconds, float thenRest) {
    pond.hands.Press(pond.OnFalls(0.5f, 0.5f));
    pond.hands.Wait(seconds);
    pond.hands.Lift();
    pond.hands.Wait(thenRest);
  };
  // After the rest of 1 second the first 0.8 is lost: 0.8 + 0.8 = 1.6 would otherwise be more than
  // the 1.2 that suffices below. The rest of 0.4 loses nothing, so 0.8 + 0.4 = 1.2 unlocks a pad,
  // though 0.8 alone did not.
  hold(0.8f, 1);
  hold(0.8f, 0.4f);
  EXPECT_TRUE(instrument.WaitingForUnlock());
  hold(0.4f, 0);
  EXPECT_FALSE(instrument.WaitingForUnlock());

  // The pad opens behind the player's back, and plays for their return.
  pond.player.GoTo(ScreenPosition::Default);
  pond.player.GoTo(ScreenPosition::Left);
  EXPECT_EQ(pond.Count(&LilipadSimple::IsOpen), 1);
  EXPECT_EQ(pond.Count(&LilipadSimple::On), 1);
  EXPECT_THAT(pond.Playing("pad/"), SizeIs(1));
  EXPECT_TRUE(instrument.WaitingForUnlock());
}

TEST(PondSeed, TheFloatyPuzzleStartsOverAtAWrongPadAndEndsInASeed) {
  PondVisit pond(5, PondVisit::Seed::Taken, {}, PlantOne);
  auto& puzzle = *Find<LilypadFloatyDistributor>();
  bool solved = false, landed = false;
  puzzle.EventCombinationReached.Subscribe(puzzle, [&] { solved = true; });
  puzzle.EventDotLandedOnPlant.Subscribe(puzzle, [&] { landed = true; });
  puzzle.SetLilypads({pond.pads.begin(), pond.pads.end()}, 2, {4.5f, 0, 0});
  pond.hands.Wait(1);

  // Gives the pad that the floaty lies on, within 0.01, or null when it lies on none. The floaty
  // itself must exist.
  const auto marked = [&]() -> LilipadSimple* {
    const Vec3 floaty = TestGame::FindObject("Floaty")->Position();
    const auto under = std::ranges::find_if(pond.pads, [&](const LilipadSimple* pad) {
      return glm::distance(pad->Object().Position(), floaty) < 0.01f;
    });
    return under == pond.pads.end() ? nullptr : *under;
  };
  const auto play = [&](const LilipadSimple* pad) {
    pond.hands.Tap(pond.On(*pad));
    pond.hands.Wait(1.2f);
  };
  const LilipadSimple* first = marked();
  ASSERT_TRUE(first);
  play(first);
  EXPECT_NE(marked(), first);
  // The marker has moved on, so the first pad is now the wrong one, and playing it sends the
  // marker back to the start.
  play(first);
  EXPECT_EQ(marked(), first);

  int length = 0;
  // Follows the marker from the start until it lies on no pad, so length is that of the whole
  // sequence: with four pads to play it ends at 4. The bound of 9 ends the loop if the puzzle
  // never does.
  for (; marked() && length < 9; ++length) play(marked());
  EXPECT_THAT(length, testing::AllOf(testing::Ge(3), testing::Le(5)));
  pond.hands.Wait(14);
  EXPECT_TRUE(solved && landed);
  EXPECT_THAT(SeedManager::GetUnplantedShrubs(), SizeIs(1));
}

}  // namespace
}  // namespace perch
