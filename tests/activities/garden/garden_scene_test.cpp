/*
 * Opens the game in the garden and plays it as a visitor would, carrying shrubs to holes, planting
 * them and leaving. The Garden fixture prepares the save first, because the scene grows and offers
 * what is stored when it opens. From then on the tests wait for a shrub or for the Back button,
 * which shows that the scene has nothing more to ask. Results are read from the scene and from the
 * saved shrubs, and some tests open a second game or the secret garden to see what is kept.
 */
#include "activities/garden/garden_scene.h"

#include <gmock/gmock.h>

#include "activities/garden/flower_arranger.h"
#include "activities/garden/garden_save_load.h"
#include "activities/garden/garden_ui_layout.h"
#include "activities/garden/gardener.h"
#include "activities/garden/seed_manager.h"
#include "body/bird_talking.h"
#include "body/tap_sway.h"
#include "core/flow/demo_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/canvas_group.h"
#include "mind/memory_save_load.h"
#include "playtest/player/garden.h"
#include "support/test_game.h"

namespace perch {
namespace {

using playtest::Hand;
using testing::Contains;
using testing::HasSubstr;

// Ages passed to SetAge. A shrub planted today is saved with birthday 8; at 30 the bird is no
// longer in the garden.
constexpr int TODAY = 8;
constexpr int AFTER_THE_DEATH = 30;

// A game that opens straight into the garden, and somebody to play it.
class Garden : public TestGame {
public:
  // The garden counts as seen unless a test says otherwise, so most tests start without the
  // introduction. Passing the same store to a later game gives it the earlier one's saves.
  explicit Garden(int age = TODAY, glm::ivec2 size = {540, 960},
                  std::shared_ptr<MemoryPrefs> store = std::make_shared<MemoryPrefs>())
      : TestGame({.size = size, .store = std::move(store)}) {
    SetAge(age);
    MemorySaveLoad::SetSeenGarden(true);
    Visitor.EventLine.Subscribe(
        Visitor, [this](const std::string& key, const std::string&) { Said.push_back(key); });
  }

  static void Unlock(const std::string& seed) {
    GardenSaveLoad::SeedUnlocked(seed);
    GardenSaveLoad::ShrubUnlocked(seed);
  }
  // Writes straight into the save without checking the seed or the hole, so unknown ones can be
  // stored as well. It has to come before Open for the shrub to be grown.
  static void Plant(const std::string& seed, const std::string& hole, int birthday = 1) {
    Unlock(seed);
    GardenSaveLoad::ShrubPlanted({.SeedId = seed, .Hole = hole, .Birthday = birthday});
  }
  // From the front hill's first hole on.
  static void PlantTheFirst(int count) {
    // Puts seed 0 in sh1, seed 1 in sh2 and so on. The count must not exceed the number of seeds,
    // as it is not checked here.
    const Seeds seeds = SeedManager::GetAllSeeds();
    for (int i = 0; i < count; ++i) Plant(seeds[i]->Id, "sh" + std::to_string(i + 1));
  }

  // Starts the game and waits until the main scene has gone. What was said up to then is
  // forgotten, so Said holds only lines from the garden. A failed assertion ends Open alone, and
  // the test itself goes on.
  void Open(void (DemoManager::*load)() = &DemoManager::LoadGardenScene) {
    Start();
    (perch::Find<DemoManager>()->*load)();
    ASSERT_TRUE(RunUntil([] { return !World::Current().FindScene(DemoManager::MAIN_SCENE); }));
    Hands.Wait(0.1f);
    Said.clear();
  }
  static Gardener& Planter() { return *perch::Find<Gardener>(); }
  static float CameraX() { return perch::Find<GardenUILayout>()->CameraX(); }
  bool Await(const std::function<bool()>& condition, float seconds = 90) {
    // Answers the bird before each look at the condition. Without that, a talk that waits for a
    // reply would never let the condition come true.
    return Hands.WaitUntil([&] { return Visitor.Answer(), condition(); }, seconds);
  }
  bool AwaitShrub() {
    return Await([] { return Planter().ShrubOnOffer(); });
  }
  bool AwaitBack(float seconds = 90) {
    return Await([] { return !!Hand::Reach("Back"); }, seconds);
  }
  // The hole must exist, since the result of the lookup is used unchecked.
  void CarryTo(const char* hole) { playtest::CarryShrub(Hands, *Planter().GetSeedHole(hole)); }

  playtest::Player Visitor;
  Hand& Hands = Visitor.Hands;
  std::vector<std::string> Said;
};

TEST(GardenScene, TheFirstVisitPlantsEachWaitingShrubAndLeadsBack) {
  Garden game;
  MemorySaveLoad::SetSeenGarden(false);
  game.Unlock("GardenPoppy");
  game.Unlock("GardenCactus");
  game.Open();
  // The first visit starts at the left end; the view is back in the middle by the time the second
  // shrub is offered.
  EXPECT_LT(game.CameraX(), -3);

  ASSERT_TRUE(game.AwaitShrub());
  EXPECT_THAT(game.Said, Contains(HasSubstr("IntroGarden")));
  EXPECT_TRUE(MemorySaveLoad::GetSeenGarden());
  // There is nothing to confirm before the shrub has been carried to a hole, and no leaving before
  // the waiting shrubs are planted.
  EXPECT_FALSE(Hand::Reach("Plant") || Hand::Reach("Back"));
  const CanvasGroup& hint = *game.FindElement("Tutorial")->Get<CanvasGroup>();
  game.CarryTo("sh3");
  // The hint outlasts the first carry and goes only once the shrub has been moved again.
  EXPECT_EQ(hint.Alpha, 1);
  EXPECT_TRUE(GardenSaveLoad::GetPlantedShrubs().empty()) << "It may still be moved";
  game.CarryTo("sh10");
  EXPECT_EQ(hint.Alpha, 0);
  ASSERT_TRUE(game.Hands.Tap("Plant"));

  ASSERT_TRUE(game.AwaitShrub());
  EXPECT_THAT(game.Said, Contains(HasSubstr("IntroGardenComplete")));
  EXPECT_NEAR(game.CameraX(), 0, 0.01f);
  const SpriteRenderer& cloud = *game.FindObject("garden-sky/cloud")->Get<SpriteRenderer>();
  EXPECT_EQ(cloud.GetColor().a, 1) << "The bird has only just spoken";
  game.CarryTo("sh3");
  // The cloud goes within a second of the shrub being carried, not when the shrub is offered.
  game.Hands.Wait(1);
  EXPECT_EQ(cloud.GetColor().a, 0);
  ASSERT_TRUE(game.Hands.Tap("Plant"));
  game.Visitor.GoBack();

  std::vector<std::string> saved;
  for (const PlantedShrub& shrub : GardenSaveLoad::GetPlantedShrubInfos()) {
    saved.push_back(fmt::format("{} {} {}", shrub.SeedId, shrub.Hole, shrub.Birthday));
  }
  // Each entry is seed, hole and birthday, in the order of planting. The first shrub is saved at
  // sh10, where it was moved to, and not at sh3.
  EXPECT_THAT(saved, testing::ElementsAre("GardenPoppy sh10 8", "GardenCactus sh3 8"));
}

TEST(GardenScene, EveryHoleCanBeReachedInEachWindowShape) {
  for (const glm::ivec2& size : {glm::ivec2{540, 960}, {540, 1170}, {768, 1024}}) {
    Garden game(TODAY, size);
    game.Unlock("GardenFern");
    game.Open();
    ASSERT_TRUE(game.AwaitShrub());
    // There are more holes than seeds, so a free one is left even when each seed has been planted.
    EXPECT_GT(game.Planter().Holes().size(), SeedManager::GetAllSeeds().size());
    for (const SeedHole& hole : game.Planter().Holes()) {
      playtest::CarryShrub(game.Hands, hole);
      const Vec3 shrub = game.Planter().ShrubOnOffer()->Position();
      // The shrub must settle on the hole itself and still be on the screen, for narrow, tall and
      // wide windows alike.
      EXPECT_LT(glm::distance(shrub, hole.GetPlantedPos()), 0.01f)
          << hole.HoleId << " at " << size.y;
      EXPECT_TRUE(Rect({0, 0}, size).Contains(Hand::OnScreen(shrub))) << hole.HoleId;
    }
  }
}

TEST(GardenScene, AShrubLetGoOverAFullHillHangsUntilItIsCarriedOn) {
  Garden game;
  // Fills sh1 to sh5, so sh3 and its neighbours are taken while sh13 is free.
  game.PlantTheFirst(5);
  game.Unlock("GardenLemon");
  game.Open();
  ASSERT_TRUE(game.AwaitShrub());
  game.CarryTo("sh3");
  EXPECT_FALSE(Hand::Reach("Plant"));
  game.CarryTo("sh13");
  ASSERT_TRUE(game.Hands.Tap("Plant"));
  EXPECT_EQ(GardenSaveLoad::GetPlantedShrubInfos().back().Hole, "sh13");
}

TEST(GardenScene, AHangingShrubWaitsForTheFingerThatLetItGo) {
  Garden game;
  game.PlantTheFirst(5);
  game.Unlock("GardenLemon");
  game.Open();
  ASSERT_TRUE(game.AwaitShrub());
  const auto over = [&](const char* hole) {
    return Hand::OnScreen(game.Planter().GetSeedHole(hole)->GetPlantedPos());
  };
  const SceneObject& shrub = *game.Planter().ShrubOnOffer();
  Hand& hands = game.Hands;
  // The first finger rests on the sky, so the shrub is taken by the second.
  hands.Press({20, Screen::Size().y - 20}, 0);
  hands.Press(Hand::OnScreen(shrub.Get<Collider>()->WorldCentre()), 1);
  // The finger rests before it slides, so that the shrub is taken hold of first.
  hands.Wait(0.4f);
  hands.Slide(over("sh3"), 0.3f, 1);
  hands.Wait(0.6f);
  // Let go over a full hill, the shrub hangs there. From here on it belongs to finger 1, although
  // finger 0 was on the screen before it.
  hands.Lift(1);
  hands.Lift(0);
  hands.Wait(0.6f);
  const Vec3 hanging = shrub.Position();

  hands.Press(over("sh13"));
  // Holds almost still over the free hole for longer than it took to pick the shrub up. It is
  // therefore the choice of finger that leaves the shrub hanging, not too short a press.
  hands.Slide(over("sh13") + Vec2(1, 0), 0.6f);
  EXPECT_EQ(shrub.Position(), hanging) << "Another finger does not carry it";
  hands.Press(over("sh13"), 1);
  hands.Slide(over("sh13") + Vec2(1, 0), 0.6f, 1);
  EXPECT_NE(shrub.Position(), hanging);
  hands.Lift(1);
  hands.Lift(0);
  hands.Wait(0.6f);
  ASSERT_TRUE(hands.Tap("Plant"));
  EXPECT_EQ(GardenSaveLoad::GetPlantedShrubInfos().back().Hole, "sh13");
}

TEST(GardenScene, AShrubStandsAsItWasPlantedOnEachLaterVisit) {
  const auto store = std::make_shared<MemoryPrefs>();
  Quat planted;
  {
    // This game is closed at the end of the block, before the second one starts. Only the store
    // and the rotation pass from one to the other.
    Garden game(TODAY, {540, 960}, store);
    game.Unlock("GardenLemon");
    game.Open();
    ASSERT_TRUE(game.AwaitShrub());
    SceneObject& shrub = *game.Planter().ShrubOnOffer();
    game.CarryTo("sh12");
    ASSERT_TRUE(game.Hands.Tap("Plant"));
    game.Hands.Wait(1);
    planted = shrub.Rotation();
    EXPECT_GT(std::abs(shrub.Up().x), 0.05f) << "The hole must lie on a slope";
    EXPECT_FALSE(shrub.Get<Collider>()->Enabled()) << "Only its leaves answer a touch now";
    for (const TapSway* leaf : shrub.GetAllInChildren<TapSway>()) {
      EXPECT_TRUE(leaf->GetCollider()->Enabled());
    }
  }
  Garden game(TODAY, {540, 960}, store);
  game.Open();
  // No shrub is waiting now, so the way back opens within seconds and without any planting.
  ASSERT_TRUE(game.AwaitBack(3));
  const SceneObject& regrown = *game.FindObject("GardenLemon");
  EXPECT_LT(AngleBetween(regrown.Rotation(), planted), 1.0f);
  EXPECT_FALSE(regrown.Get<Collider>()->Enabled());
}

TEST(GardenScene, ShrubsGrowWithTheirAge) {
  // An age of -1 gives birthday 8 + 1 = 9, a day still to come, and such a shrub counts as young.
  // Age 2 is the middle stage and 3 the first at which a shrub is grown.
  const std::tuple<const char*, const char*, int, const char*> cases[] = {
      {"GardenCherry", "sh1", -1, "young"},
      {"GardenFern", "sh7", 1, "young"},
      {"GardenPoppy", "sh12", 2, "mid"},
      {"GardenLemon", "sh14", 3, "grown"},
      {"GardenMonstera", "sh3", 5, "grown"}};
  Garden game;
  for (const auto& [seed, hole, age, stage] : cases) game.Plant(seed, hole, TODAY - age);
  game.Open();
  ASSERT_TRUE(game.AwaitBack(3));

  for (const auto& [seed, hole, age, stage] : cases) {
    const SceneObject& plant = *game.FindObject(seed);
    const Data& parts = Assets::GetData("seeds")[seed][stage]["parts"];
    // The number of parts tells which stage was built.
    EXPECT_EQ(plant.Child(0).ChildCount(), parts.Size()) << seed;
    const Vec3 ground = game.Planter().GetSeedHole(hole)->GetPlantedPos();
    EXPECT_LT(glm::distance(plant.Position(), ground), 0.05f) << seed;
    // Allows a lean of about 14 degrees, as the holes lie on slopes.
    EXPECT_GT(plant.Up().y, 0.97f) << seed;
  }
  EXPECT_FLOAT_EQ(game.FindObject("GardenMonstera")->LocalScale().x, 59.75579f);
}

// A shrub is carried by its handle only while young. Then the handle goes, unless a leaf of the
// shrub's own hangs on it, which answers a touch through it.
TEST(GardenScene, OnlyAYoungShrubWithNoLeafOfItsOwnLosesItsHandle) {
  Garden game;
  game.Open();
  ASSERT_TRUE(game.AwaitBack(3));
  auto& arranger = *perch::Find<FlowerArranger>();
  // Hole, whether a leaf hangs on the shrub, age, and whether the handle stays. The seed is the
  // same in all three, so leaf and age alone decide.
  const std::tuple<const char*, bool, int, bool> cases[] = {
      {"sh4", false, 1, false}, {"sh5", true, 1, true}, {"sh6", false, 3, true}};
  for (const auto& [hole, leaf, age, handled] : cases) {
    SceneObject& shrub = arranger.Object().AddChild(hole);
    shrub.Add<BoxCollider>(Vec3(1.2f, 1.5f, 0.2f));
    if (leaf) shrub.Add<TapSway>(TapSway::Settings{});
    // Planted through the arranger directly, without the save, so that the shrub can be put
    // together by hand.
    ASSERT_TRUE(arranger.Plant(
        {.SeedId = "GardenLemon", .Shrub = shrub, .Hole = hole, .Birthday = TODAY - age}, TODAY));
    EXPECT_EQ(shrub.Get<Collider>()->Enabled(), handled) << hole;
  }
}

TEST(GardenScene, AShrubOfAnUnknownSeedOrHoleIsPassedOverAndKept) {
  Garden game;
  // A good hole with an unknown seed, then a good seed with an unknown hole, then a shrub with
  // nothing wrong that must still grow after them.
  game.Plant("Triffid", "sh1");
  game.Plant("GardenFern", "sh99");
  game.Plant("GardenPoppy", "sh2");
  game.Open();
  EXPECT_TRUE(game.AwaitBack(3));
  EXPECT_FALSE(game.FindObject("GardenFern"));
  EXPECT_TRUE(game.FindObject("GardenPoppy"));
  // Passing a shrub over must leave its hole free for another.
  EXPECT_FALSE(game.Planter().GetSeedHole("sh1")->Occupied);
  EXPECT_TRUE(game.Logged.Contains("Triffid") && game.Logged.Contains("sh99"));
  // The two that could not be grown stay in the save with the third.
  EXPECT_EQ(GardenSaveLoad::GetPlantedShrubInfos().size(), 3u);
}

TEST(GardenScene, RandomPlantingGivesEachSeedAHoleOfItsOwn) {
  Garden game;
  game.Open();
  game.Planter().RandomlyPlant(SeedManager::GetAllSeeds());
  EXPECT_EQ(GardenSaveLoad::GetPlantedShrubs().size(), 12u);
  // Two shrubs in one hole would still give twelve saved shrubs, but fewer than twelve occupied
  // holes.
  EXPECT_EQ(std::ranges::count(game.Planter().Holes(), true, &SeedHole::Occupied), 12);
}

TEST(GardenScene, TheFullGardenIsTouredInWordsOnlyWhileTheBirdLives) {
  for (const bool dead : {false, true}) {
    Garden game(dead ? AFTER_THE_DEATH : TODAY);
    game.PlantTheFirst(12);
    game.Open();
    EXPECT_EQ(!Find<BirdTalking>(), dead);

    Vec2 reach{0};
    const auto toured = [&] {
      // Keeps the furthest left and right the view has been, in x and y. It is updated at each
      // check, so it covers the whole tour.
      reach = {std::min(reach.x, game.CameraX()), std::max(reach.y, game.CameraX())};
      return MemorySaveLoad::GetSeenFullGarden();
    };
    // The tour takes between 29 and 32 seconds, and there is no way back while it runs.
    EXPECT_FALSE(game.Await(toured, 29));
    EXPECT_FALSE(Hand::Reach("Back"));
    EXPECT_TRUE(game.Await(toured, 3));
    EXPECT_TRUE(reach.x < -3 && reach.y > 3);
    // The tour is the same after the death, only without words.
    EXPECT_EQ(game.Said.empty(), dead);
    game.Visitor.GoBack();
  }
}

TEST(GardenScene, AfterTheDeathAnUnseenGardenCanStillBeLeft) {
  Garden game(AFTER_THE_DEATH);
  MemorySaveLoad::SetSeenGarden(false);
  game.Unlock("GardenPoppy");
  game.Open();
  // There is no bird left to give the introduction. The garden must open although it is unseen and
  // a shrub is waiting.
  EXPECT_TRUE(game.AwaitBack(3));
  game.Visitor.GoBack();
}

TEST(GardenScene, TheSecretGardenHasEveryPlantToPlayAndSavesNothing) {
  Garden game;
  game.Open(&DemoManager::LoadSecretGarden);
  ASSERT_TRUE(game.AwaitBack(3));
  // Nothing was unlocked or planted beforehand, so these shrubs cannot come from the save.
  for (const Seed* seed : SeedManager::GetAllSeeds())
    EXPECT_TRUE(game.FindObject(seed->Id)) << seed->Id;

  const TapSway& leaf = *game.FindObject("GardenMonstera")->GetAllInChildren<TapSway>().back();
  game.Hands.Press(Hand::OnScreen(leaf.GetCollider()->WorldCentre()));
  game.Hands.Step();
  EXPECT_TRUE(leaf.Touched());
  const auto sources = game.FindObject("GardenMonstera")->GetAllInChildren<AudioSource>();
  // The plant has several leaves, but a touch on one must sound only once.
  EXPECT_EQ(std::ranges::count_if(sources, &AudioSource::IsPlaying), 1);
  game.Hands.Lift();

  game.Visitor.GoBack();
  EXPECT_TRUE(GardenSaveLoad::GetPlantedShrubs().empty());
}

TEST(GardenScene, TheTrailersShrubCanBePlantedAndIsNotSaved) {
  Garden game;
  game.Open(&DemoManager::LoadSecretGarden);
  game.Hands.Wait(2);
  bool planted = false;
  // The promise resolves only when the shrub has been planted, so the flag shows that the sequence
  // ran to its end.
  Find<GardenScene>()->StartPlantingSequence().Then(game.Visitor, [&] { planted = true; });
  game.Hands.Wait(2);
  game.CarryTo("sh11");
  ASSERT_TRUE(game.Hands.Tap("Plant"));
  game.Hands.Wait(1);
  EXPECT_TRUE(planted);
  EXPECT_TRUE(GardenSaveLoad::GetPlantedShrubs().empty());
}

}  // namespace
}  // namespace perch
