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
  for (int life = 0; life < 30; ++life) {
    GardenSaveLoad::ClearSavedSeeds();
    for (int given = 0; given < 12; ++given) {
      const Seeds locked = SeedManager::GetLockedSeeds();
      ASSERT_EQ(std::ssize(locked), 12 - given);
      if (given < 2) EXPECT_TRUE(locked[0]->FirstPlantingOption);
      if (given == 2 && !locked[0]->FirstPlantingOption) thirds.insert(locked[0]->Id);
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
  EXPECT_FALSE(GardenSaveLoad::HasPlantedShrubPosition("GardenFern"));

  EXPECT_THAT(GardenSaveLoad::GetUnusedShrubLocations(3), testing::UnorderedElementsAre(0, 1, 2));
  GardenSaveLoad::ShrubPlanted(1, "GardenFern");
  EXPECT_EQ(GardenSaveLoad::GetPlantedShrubPosition("GardenFern"), 1);
  EXPECT_THAT(GardenSaveLoad::GetUnusedShrubLocations(9), testing::UnorderedElementsAre(0, 2));
}

TEST(SeedManager, ShrubsWaitInOrderUntilTheyArePlantedOnce) {
  App app;
  for (const char* id : {"GardenPoppy", "Triffid", "GardenFern", "GardenPoppy", "GardenLemon"}) {
    GardenSaveLoad::ShrubUnlocked(id);
  }
  SeedManager::PlantShrub({.SeedId = "GardenFern", .Hole = "sh2", .Birthday = 4});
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

  const std::pair<std::vector<int>, std::string> cases[] = {
      {{5, 9}, "Big"}, {{6, 2}, "Baby"}, {{1, 4}, "Teen"}, {{3, 8}, "Teen"}, {{9}, "Baby"}};
  for (const auto& [ages, stage] : cases) {
    std::vector<SeedHoleData> holes;
    for (const int age : ages)
      holes.push_back({plant.Neighbours[holes.size()], {.Birthday = 10 - age}});
    grower.Populate(holes, 10);
    for (size_t i = 0; i < scene.ChildCount(); ++i) {
      EXPECT_EQ(scene.Child(i).Active(), scene.Child(i).Name == stage)
          << testing::PrintToString(ages);
    }
  }
}

}  // namespace
}  // namespace perch
