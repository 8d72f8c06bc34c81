/*
 * Checks the order in which locked seeds are offered, the saved record of shrubs, and which growth
 * stage a group of neighbouring plants shows. The seed and shrub tests work through saved state: a
 * call to GardenSaveLoad or SeedManager changes the record, and a later query must reflect it, so
 * the order of the calls is part of what is tested. The grower test instead hands over hole data
 * directly and looks at which scene children are active.
 */
#include "activities/garden/seed_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "activities/garden/garden_save_load.h"
#include "activities/garden/plant_neighbour_grower.h"
#include "engine/app.h"
#include "engine/scene/world.h"

namespace perch {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(SeedManager, EachSeedComesOnceAndTheFirstTwoAreFirstOptions) {
  App app;
  std::set<std::string> thirds;
  // One run can't show that the order varies, so thirty are made and the ids that come third are
  // collected in a set.
  for (int life = 0; life < 30; ++life) {
    GardenSaveLoad::ClearSavedSeeds();
    for (int given = 0; given < 12; ++given) {
      const Seeds locked = SeedManager::GetLockedSeeds();
      ASSERT_EQ(std::ssize(locked), 12 - given);
      if (given < 2) EXPECT_TRUE(locked[0]->FirstPlantingOption);
      if (given == 2 && !locked[0]->FirstPlantingOption) thirds.insert(locked[0]->Id);
      // Unlocking the head of the list moves the run on: 12 seeds are locked at first, 11 on the
      // next pass, and none after the twelfth.
      GardenSaveLoad::SeedUnlocked(locked[0]->Id);
    }
    EXPECT_TRUE(SeedManager::GetLockedSeeds().empty());
  }
  EXPECT_GT(thirds.size(), 3u);
}

TEST(SeedManager, ACatalogueWithNoFirstOptionStillOffersItsSeeds) {
  App app;
  const Seed nettle{.Id = "Nettle"}, dock{.Id = "Dock"};
  EXPECT_THAT(SeedManager::GetLockedSeeds({&nettle, &dock}),
              testing::UnorderedElementsAre(&nettle, &dock));
  EXPECT_TRUE(SeedManager::GetLockedSeeds({}).empty());
}

TEST(GardenSaveLoad, SitesAreDealtOnceAndThenUsedUp) {
  App app;
  GardenSaveLoad::ShrubPlanted(1, "GardenFern");
  // No sites have been dealt yet, so the planting leaves no position behind. The same call
  // succeeds once three sites exist.
  EXPECT_FALSE(GardenSaveLoad::HasPlantedShrubPosition("GardenFern"));

  EXPECT_THAT(GardenSaveLoad::GetUnusedShrubLocations(3), testing::UnorderedElementsAre(0, 1, 2));
  GardenSaveLoad::ShrubPlanted(1, "GardenFern");
  EXPECT_EQ(GardenSaveLoad::GetPlantedShrubPosition("GardenFern"), 1);
  // Asking for nine deals no new sites: what remains of 0, 1 and 2 after site 1 is used is 0 and
  // 2.
  EXPECT_THAT(GardenSaveLoad::GetUnusedShrubLocations(9), testing::UnorderedElementsAre(0, 2));
}

TEST(SeedManager, ShrubsWaitInOrderUntilTheyArePlantedOnce) {
  App app;
  for (const char* id : {"GardenPoppy", "Triffid", "GardenFern", "GardenPoppy", "GardenLemon"}) {
    GardenSaveLoad::ShrubUnlocked(id);
  }
  SeedManager::PlantShrub({.SeedId = "GardenFern", .Hole = "sh2", .Birthday = 4});
  // A second planting of the same seed changes nothing; hole sh2 and birthday 4 stay on record.
  SeedManager::PlantShrub({.SeedId = "GardenFern", .Hole = "sh9", .Birthday = 7});

  EXPECT_THAT(SeedManager::GetUnplantedShrubs(),
              ElementsAre(Field(&Seed::Id, "GardenPoppy"), Field(&Seed::Id, "GardenLemon")));
  EXPECT_THAT(GardenSaveLoad::GetPlantedShrubInfos(),
              ElementsAre(testing::AllOf(Field(&PlantedShrub::Hole, "sh2"),
                                         Field(&PlantedShrub::Birthday, 4))));
}

TEST(PlantNeighbourGrower, TheLastYoungNeighbourSetsTheStage) {
  App app;
  SceneObject& scene = World::Current().AddScene("Garden");
  const PlantData plant{
      scene.AddChild("Baby"), scene.AddChild("Teen"), scene.AddChild("Big"), {"sh1", "sh2"}};
  auto& grower = scene.Add<PlantNeighbourGrower>(std::vector{plant});

  using Planted = std::vector<std::pair<std::string, int>>;
  // Ages 1 and 2 give Baby, 3 and 4 Teen, 5 and over Big. The last young neighbour counts in the
  // order of the plant's own holes, not of planting: sh2 at 1 and sh1 at 4 give Baby. An empty
  // hole or a doubled record also gives Baby, and a foreign hole such as sh9 is ignored.
  const std::pair<Planted, std::string> cases[] = {{{{"sh1", 5}, {"sh2", 9}}, "Big"},
                                                   {{{"sh1", 6}, {"sh2", 2}}, "Baby"},
                                                   {{{"sh1", 1}, {"sh2", 4}}, "Teen"},
                                                   {{{"sh1", 3}, {"sh2", 8}}, "Teen"},
                                                   {{{"sh1", 9}}, "Baby"},
                                                   {{{"sh1", 9}, {"sh1", 9}, {"sh2", 9}}, "Baby"},
                                                   {{{"sh2", 9}, {"sh9", 1}, {"sh1", 7}}, "Big"},
                                                   {{{"sh2", 1}, {"sh1", 4}}, "Baby"}};
  for (const auto& [planted, stage] : cases) {
    std::vector<SeedHoleData> holes;
    for (const auto& [hole, age] : planted) holes.push_back({hole, {.Birthday = 10 - age}});
    // One grower serves all the cases, so each call must also switch off the stage left active by
    // the case before.
    grower.Populate(holes, 10);
    for (size_t i = 0; i < scene.ChildCount(); ++i) {
      EXPECT_EQ(scene.Child(i).Active(), scene.Child(i).Name == stage)
          << testing::PrintToString(planted);
    }
  }
}

}  // namespace
}  // namespace perch
