#include "body/character_blink.h"
#include "body/fruit.h"
#include "body/perched_bird.h"

namespace perch {
namespace {

class BirdFeeding : public PerchedBird {
protected:
  // A fruit of two bites, held well in front of the bird as the player holds one.
  void SetUp() override {
    Hatch();
    SceneObject& object = scene.AddChild("Fruit");
    SceneObject& shown = object.AddChild("Shown");
    fruit = &object.Add<Fruit>({.bittenStates = {shown.AddChild("Whole"), shown.AddChild("Half")}});
    fruit->Init(*camera, {}, *bird.Head, {}, 1, 1, 0);
    fruit->EventFruitEaten.Subscribe(scene, [this](Fruit&) { eaten = true; });
    HoldAt({0, 2, 0});
    bird.Behaviour->SetFeedingTime(true, fruit);
  }

  // Where it covers that point on the screen.
  void HoldAt(Vec3 point) {
    fruit->Object().SetPosition(glm::mix(point, camera->Object().Position(), 0.2f));
  }
  Vec3 Beak() const { return Bone("beak-tip").Position(); }

  Fruit* fruit = nullptr;
  bool eaten = false;
};

TEST_F(BirdFeeding, ItWalksTowardsAFruitUntilThatIsWithinReach) {
  for (const float side : {-1.0f, 1.0f}) {
    HoldAt({0.7f * side, 2, 0});
    game.RunFor(4);
    EXPECT_LE(std::abs(bird.Body->Position().x - 0.7f * side), 0.5f);
    EXPECT_FALSE(bird.Walk->Stepping());
    EXPECT_TRUE(StandsOn(*perch));
  }
}

TEST_F(BirdFeeding, ItGapesAtANearFruitAndEatsItBiteByBite) {
  HoldAt(Beak() + Vec3(0.1f, 0.52f, 0));
  game.RunFor(1);
  EXPECT_GT(Turn("beak-lower"), 30);
  EXPECT_LT(Turn("head"), -5);
  EXPECT_TRUE(Bone("Sweat").Active());

  const auto feedFor = [&](float seconds) {
    return game.RunUntil(
        [&] {
          HoldAt(Beak());
          return eaten;
        },
        seconds);
  };
  EXPECT_FALSE(feedFor(2.9f));
  EXPECT_EQ(bird.Movement->Pose(), "Eating");
  EXPECT_TRUE(bird.Behaviour->Paused);
  EXPECT_FALSE(Bone("Sweat").Active());
  EXPECT_TRUE(feedFor(0.3f));
  EXPECT_FALSE(bird.Movement->OfferedFruit());

  // Whatever else asks for a pose meanwhile, the meal comes to an end.
  bird.Behaviour->SetShy(true);
  bird.Behaviour->SetShy(false);
  game.RunFor(3.2f);
  EXPECT_FALSE(bird.Behaviour->Paused);
  EXPECT_FALSE(bird.Eyes->HeldClosed());
  EXPECT_EQ(bird.Movement->Pose(), "Default");
}

TEST_F(BirdFeeding, AFruitOverTheBeakOnTheScreenIsAtItHoweverFarInFrontOrBehind) {
  // Off to one side of the camera, where the screen and the world differ most.
  const Vec3 eye{1.5f, 0.5f, stage::CAMERA_DISTANCE};
  camera->Object().SetPosition(eye);
  for (const float nearer : {-1.0f, 3.0f}) {
    SCOPED_TRACE(nearer);
    game.RunFor(3.5f);
    EXPECT_TRUE(game.RunUntil(
        [&] {
          const Vec3 beak = Beak();
          fruit->Object().SetPosition(beak + (eye - beak) * (nearer / (eye.z - beak.z)));
          return bird.Movement->Pose() == "Eating";
        },
        0.5f));
  }
  EXPECT_TRUE(eaten);
}

}  // namespace
}  // namespace perch
