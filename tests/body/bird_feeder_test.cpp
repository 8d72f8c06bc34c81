/*
 * Grows fruit on a small tree from saved times and plays with it by touch. Each visit throws the
 * old tree away and builds another, so whatever carries over must have come through the save.
 * Tests therefore write to the save first, then visit, then press, slide and lift at the spots'
 * positions. The state of a fruit, and which spots still bear one, show the result.
 */
#include "body/bird_feeder.h"

#include <gmock/gmock.h>

#include "body/fruit.h"
#include "core/save/save_load.h"
#include "core/time/game_clock.h"
#include "engine/physics/collider.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "support/stage_test.h"

namespace perch {
namespace {

using State = Fruit::FruitState;
using testing::ElementsAre;
using testing::IsEmpty;

void BuildPlainFruit(SceneObject& object) {
  Fruit::Settings settings;
  for (int i = 0; i < 3; ++i) settings.bittenStates.emplace_back(object.AddChild("Look"));
  object.Add<SphereCollider>(0.1f);
  object.Add<Fruit>(std::move(settings));
}

// Three spots in a row, the last with a heavy fruit.
class FruitTree : public StageTest {
protected:
  void Visit() {
    if (_tree) _tree->Destroy();
    // The old tree is gone and this step has passed before the new one is built, so the two never
    // share the scene.
    Game.Step();
    _tree = Scene.AddChild("Tree");
    // Two kinds of fruit make 0 and 1 the valid types. There are fewer offsets than spots.
    BirdFeeder::Settings settings{.fruits = {BuildPlainFruit, BuildPlainFruit},
                                  .growthOffsets = {0, 6}};
    for (int spot = 0; spot < 3; ++spot) {
      settings.fruitPositions.emplace_back(
          _tree->AddChild("Spot", Spot(spot)).SetLocalScale({spot == 2 ? 1.2f : 1, 1, 1}));
    }
    Feeder = _tree->Add<BirdFeeder>(std::move(settings), BirdFeeder::Partners{.birdHead = _tree});
    BirdMemory memory;
    memory.SeenWaterfall = SeenWaterfall;
    Feeder->Init(memory);
  }
  void VisitRipeTree() {
    for (int spot = 0; spot < 3; ++spot) SaveLoad::SetFruitGrown(0, spot);
    Visit();
  }

  static Vec3 Spot(int spot) { return {0.7f * static_cast<float>(spot - 1), 1, 0}; }
  // Counts the fruits that are there, not the spots. The number matches the spot only while every
  // earlier spot still bears fruit.
  Ref<Fruit> On(int spot) const { return _tree->GetAllInChildren<Fruit>().at(spot); }
  std::vector<int> Grown() const {
    std::vector<int> spots;
    for (Fruit* fruit : _tree->GetAllInChildren<Fruit>()) spots.push_back(fruit->Info().Position);
    return spots;
  }
  // Leaves the finger down, so the fruit stays in the hand until the test lifts it.
  void Pull(int spot) {
    Press(Spot(spot));
    Slide(Spot(spot) - Vec3(0, 0.6f, 0));
    Game.Step();
  }

  bool SeenWaterfall = true;
  Ref<BirdFeeder> Feeder;

private:
  Ref<SceneObject> _tree;
};

TEST_F(FruitTree, ASpotBearsFruitOnceMoreThanADayAndItsOffsetHavePassed) {
  // The first spot needs 24 hours and the second 24 + 6 = 30. The third has no offset of its own
  // in the list and ripens along with the second.
  const std::pair<double, std::vector<int>> cases[] = {
      {23.9, {}}, {24.1, {0}}, {29.9, {0}}, {30.1, {0, 1, 2}}};
  for (const auto& [hours, expected] : cases) {
    for (int spot = 0; spot < 3; ++spot) {
      SaveLoad::SetFruitPickedTime(spot, GameClock::Now().AddHours(-hours));
    }
    Visit();
    EXPECT_EQ(Grown(), expected) << hours;
    EXPECT_EQ(SaveLoad::GetPlantedFruits().size(), expected.size());
  }
}

TEST_F(FruitTree, TheFirstCropIsStaggeredUntilTheWaterfallHasBeenSeen) {
  SeenWaterfall = false;
  Visit();
  std::vector<long> hours;
  for (int spot = 0; spot < 3; ++spot) {
    const TimeSpan since = GameClock::Now() - SaveLoad::GetLastFruitPickedTime(spot);
    hours.push_back(std::lround(since.TotalHours()));
  }
  // With a day needed to ripen, these leave 6, 11 and 16 hours to wait, before any offset. Which
  // spot gets which is left open.
  EXPECT_THAT(hours, testing::UnorderedElementsAre(18, 13, 8));
  EXPECT_THAT(Grown(), IsEmpty());
}

TEST_F(FruitTree, StoredFruitOfAnUnknownTypeOrSpotIsSkipped) {
  // The type comes first, then the spot. Types 7 and -1 and spot 9 do not exist here, so only the
  // second entry can grow.
  SaveLoad::SetFruitGrown(7, 0);
  SaveLoad::SetFruitGrown(1, 1);
  SaveLoad::SetFruitGrown(-1, 2);
  SaveLoad::SetFruitGrown(0, 9);
  Visit();
  EXPECT_THAT(Grown(), ElementsAre(1));
}

TEST_F(FruitTree, NothingHangsFromTheLastDayOn) {
  for (const int age : {17, 18}) {
    MemorySaveLoad::SetAge(age);
    VisitRipeTree();
    EXPECT_THAT(Grown(), IsEmpty()) << age;
  }
}

TEST_F(FruitTree, AShortTugLeavesTheFruitAndALongOnePicksItForGood) {
  VisitRipeTree();
  Press(Spot(0));
  Slide(Spot(0) - Vec3(0, 0.2f, 0));
  Lift();
  EXPECT_EQ(On(0)->State(), State::OnTree);

  Pull(0);
  EXPECT_EQ(On(0)->State(), State::InHand);
  EXPECT_NEAR(On(0)->Object().Position().z, 1.2f, 1e-4f);
  EXPECT_NEAR(On(0)->PositionAtDepth(0).x, Spot(0).x, 1e-3f);
  // A new visit reads the save again, which shows that the picking was stored at once, while the
  // fruit was still in the hand.
  Visit();
  EXPECT_THAT(Grown(), ElementsAre(1, 2));
}

TEST_F(FruitTree, ASwipeKnocksFruitDownAtItsOwnSpeedUntilItIsGone) {
  VisitRipeTree();
  const Ref<Fruit> light = On(1), heavy = On(2);
  // The press starts above the row, clear of any fruit, so the slide is a swipe and not a tug.
  Press({0, 2, 0});
  Slide(Spot(1));
  Slide(Spot(2));
  Lift();
  Game.RunFor(2);
  // Both start at height 1. In two seconds the light fruit falls 2 and the heavy one 3, or 1 and
  // 1.5 a second.
  EXPECT_NEAR(light->Object().Position().y, 1 - 2, 0.05f);
  EXPECT_NEAR(heavy->Object().Position().y, 1 - 3, 0.05f);
  Game.RunFor(10);
  EXPECT_THAT(Grown(), ElementsAre(0));
}

TEST_F(FruitTree, ADroppedFruitCanBeCaughtButNotACancelledOne) {
  VisitRipeTree();
  const Ref<Fruit> fruit = On(0);
  Pull(0);
  Lift();
  EXPECT_EQ(fruit->State(), State::Dropped);
  Press(fruit->Object().Position());
  EXPECT_EQ(fruit->State(), State::InHand);

  Feeder->CancelFruit();
  Lift();
  Press(fruit->Object().Position());
  EXPECT_EQ(fruit->State(), State::Cancelled);
}

TEST_F(FruitTree, AFruitFallingOutOfSightDoesNotEmptyTheHandOfAnother) {
  VisitRipeTree();
  // Both are looked up while the tree is full, since numbers shift once a fruit is gone. The
  // reference to the lost one turns empty when it is destroyed, which the wait below relies on.
  const Ref<Fruit> lost = On(0), held = On(1);
  Pull(0);
  Lift();
  Pull(1);
  ASSERT_TRUE(Game.RunUntil([&] { return !lost; }));
  // Cancelling acts on the fruit in the hand. Had the fallen one cleared the hand as it vanished,
  // this one would stay uncancelled.
  Feeder->CancelFruit();
  EXPECT_EQ(held->State(), State::Cancelled);
}

}  // namespace
}  // namespace perch
