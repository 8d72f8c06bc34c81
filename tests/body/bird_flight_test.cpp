/*
 * Sends the bird between its screens and branches and checks that it ends up standing properly,
 * whatever happened on the way. Requests go through the position manager, which works on the same
 * body and flight that the tests watch and cancel directly. Each flight hands back a promise, and
 * the tests run the game until it settles before looking at the perch, the scale and the wings.
 * Several tests interrupt or overlap flights on purpose, to show that no leftover state blocks the
 * next one.
 */
#include "body/bird_flight.h"

#include "body/bird_position_manager.h"
#include "body/perched_bird.h"
#include "engine/math/random.h"

namespace perch {
namespace {

using enum ScreenPosition;

class BirdFlights : public PerchedBird {
protected:
  // Hatching comes first because it supplies the body and main perch that the manager is given.
  // The opening placement must be all but instant, so that every test starts with the bird at rest
  // on the default screen.
  void Settle(int age = 5) {
    Hatch(age);
    waterfall = &AddPerch(scene, "Left", stage::WATERFALL_PERCH, stage::WATERFALL_BIRD_SCALE);
    front = &AddPerch(scene, "Front", stage::FRONT_PERCH);
    manager = &scene.Add<BirdPositionManager>(
        BirdPositionManager::Settings{},
        BirdPositionManager::Parts{bird.Body, perch, waterfall, front, {}});
    manager->Initialise();
    EXPECT_LT(SecondsUntil(manager->SetBirdPosition(Default, true)), 0.1f);
  }

  void ExpectOn(ScreenPosition screen) {
    // Hopping is stopped and two seconds are allowed, or a hop under way could put the feet off
    // the perch at the moment of checking.
    bird.Behaviour->PauseHopping();
    game.RunFor(2);
    EXPECT_FALSE(bird.Flight->InTheAir());
    EXPECT_TRUE(Bone("wing").Active());
    const float scale = screen == Default ? 1
                        : screen == Left  ? stage::WATERFALL_BIRD_SCALE
                                          : stage::WEATHER_BIRD_SCALE;
    BirdFeet& feet = *bird.Body->Get<BirdFeet>();
    EXPECT_NEAR(bird.Body->WorldScale().x, scale, 1e-3);
    // The feet are measured apart from the body, since a change of screen must resize both.
    EXPECT_NEAR(feet.LeftFoot().FootTransform().WorldScale().x, scale, 1e-3);
    // The weather screen is checked against a fixed point and not a branch, so body and feet are
    // each compared with it.
    if (screen == Right) {
      EXPECT_LT(glm::distance(bird.Body->Position(), stage::WEATHER_PERCH), 0.002f);
      EXPECT_LT(glm::distance(feet.Midpoint(), stage::WEATHER_PERCH), 0.002f);
    } else {
      EXPECT_TRUE(StandsOn(screen == Left ? *waterfall : *perch));
    }
  }

  WalkableBranch* waterfall = nullptr;
  WalkableBranch* front = nullptr;
  BirdPositionManager* manager = nullptr;
};

TEST_F(BirdFlights, ItFliesToEachScreenAndBack) {
  Settle();
  // Each row gives the screen left, whether the bird goes right, and the screen it reaches. Every
  // flight starts where the one before ended, so the order matters.
  for (const auto [from, right, to] : {std::tuple{Default, false, Left},
                                       {Left, true, Default},
                                       {Default, true, Right},
                                       {Right, false, Default}}) {
    const Promise<> flight = manager->FlyUpAndToScreen(from, right);
    game.RunFor(0.5f);
    // The fly-up is already under way to this screen. Asking for the same place must succeed at
    // once and leave the flight to finish by itself.
    EXPECT_TRUE(manager->SetBirdPosition(to).IsResolved());
    SecondsUntil(flight);
    EXPECT_TRUE(flight.IsResolved());
    ExpectOn(to);
  }
  const Promise<> again = manager->SetBirdPosition(Default);
  again.Succeeded();
  SecondsUntil(again);
  EXPECT_EQ(again.Reason(), "Already flying or already there.");
}

TEST_F(BirdFlights, AnInterruptedLandingDoesNotBlockLaterPlacements) {
  Settle();
  manager->FlyUpAndToScreen(Default, false).Succeeded();
  game.RunFor(1.2f);
  // Cut off partway, the flight must give up its claim on the bird, or the next request would be
  // turned down as already flying.
  bird.Flight->CancelFlight();
  EXPECT_FALSE(bird.Flight->InTheAir());
  SecondsUntil(manager->SetBirdPosition(Left));
  ExpectOn(Left);
}

TEST_F(BirdFlights, ASecondRequestForTheScreenItIsLandingOnLetsItLand) {
  Settle();
  for (const ScreenPosition screen : {Right, Left, Default}) {
    SCOPED_TRACE(static_cast<int>(screen));
    const Promise<> landing = manager->SetBirdPosition(screen);
    game.RunFor(0.5f);
    ASSERT_TRUE(bird.Flight->InTheAir());
    // The repeat is refused with a reason, while the first promise must still resolve and the bird
    // still land.
    const Promise<> again = manager->SetBirdPosition(screen);
    again.Succeeded();
    SecondsUntil(again);
    EXPECT_EQ(again.Reason(), "Already flying or already there.");
    SecondsUntil(landing);
    EXPECT_TRUE(landing.IsResolved());
    ExpectOn(screen);
  }
}

TEST_F(BirdFlights, HoweverRequestsOverlapItEndsOnTheLastScreenAskedFor) {
  Settle();
  // A fixed seed repeats the same requests on each run, so a failing round can be found again.
  RandomSource dice(7);
  ScreenPosition screen = Default;
  for (int round = 0; round < 40; ++round) {
    for (int request = 0; request < 3; ++request) {
      if (dice.Value() < 0.3f) bird.Behaviour->HopToNewPosition(dice.Value());
      if (dice.Value() < 0.4f) {
        const bool right = dice.Value() < 0.5f;
        manager->FlyUpAndToScreen(screen, right).Succeeded();
        // Keeps the test's own idea of the goal. From either side a fly-up leads back to the
        // default screen; only from there does the direction choose between Right and Left.
        screen = screen != Default ? Default : right ? Right : Left;
      } else {
        screen = static_cast<ScreenPosition>(dice.Range(0, 3));
        manager->SetBirdPosition(screen).Succeeded();
      }
      // Waits of up to a second and a half let some requests arrive in the middle of a hop or
      // flight.
      game.RunFor(dice.Range(0.0f, 1.5f));
    }
    game.RunFor(3);
    SCOPED_TRACE(round);
    ExpectOn(screen);
  }
}

TEST_F(BirdFlights, ExcitementOnTheWeatherScreenLeavesTheFeetWhereTheyAre) {
  Settle();
  SecondsUntil(manager->SetBirdPosition(Right));
  bird.Movement->SetExcitedFlaps(true);
  game.RunFor(1);
  bird.Movement->SetExcitedFlaps(false);
  ExpectOn(Right);
}

TEST_F(BirdFlights, ItVisitsTheFrontBranchEvenAfterACancelledTry) {
  Settle();
  const Promise<> first = bird.Flight->BranchToBranch(*front, true);
  first.Succeeded();
  game.RunFor(0.5f);
  bird.Flight->CancelFlight();
  // Cancelling rejects the promise with this reason, and the bird counts as grounded straight
  // away, with no step in between.
  EXPECT_EQ(first.Reason(), "Flight Interrupted");
  EXPECT_FALSE(bird.Flight->InTheAir());

  SecondsUntil(manager->FlyToBranch(true));
  game.RunFor(0.6f);
  EXPECT_TRUE(StandsOn(*front));
  EXPECT_TRUE(bird.Walk->Paused);
  SecondsUntil(manager->FlyToBranch(false));
  ExpectOn(Default);
}

// Counts the frames drawn with neither the folded wing nor the spread ones showing.
class WingWatch : public Component {
public:
  WingWatch(SceneObject& folded, SceneObject& spread) : _folded(folded), _spread(spread) {}

  int Wingless = 0;
  bool Spread = false;

protected:
  // The last step before the frame is drawn.
  void LateUpdate() override {
    // Adds one for a frame in which both are hidden. A frame showing both is not counted.
    Wingless += !_folded->Active() && !_spread->Active();
    // Stays true once the spread wings have been seen. Without it, a flight that never opened them
    // would pass the wing count.
    Spread |= _spread->Active();
  }

private:
  Ref<SceneObject> _folded;
  Ref<SceneObject> _spread;
};

TEST_F(BirdFlights, NoFrameOfAFlightShowsTheBirdWithoutAWing) {
  Settle();
  WingWatch& watch = scene.AddChild("Watch").Add<WingWatch>(Bone("wing"), Bone("spread"));
  // Kept as functions so that each flight starts only when its turn comes, from the place where
  // the previous one landed.
  for (const auto& fly : std::initializer_list<std::function<Promise<>()>>{
           [&] { return manager->FlyUpAndToScreen(Default, false); },
           [&] { return manager->FlyUpAndToScreen(Left, true); },
           [&] { return manager->FlyToBranch(true); },
           [&] { return manager->FlyToBranch(false); },
           [&] { return manager->SetBirdPosition(Right); },
       }) {
    watch.Spread = false;
    SecondsUntil(fly());
    EXPECT_EQ(watch.Wingless, 0);
    EXPECT_TRUE(watch.Spread);
  }

  // A fly-up goes on when cancelled, and so do its wingbeats.
  manager->FlyUpAndToScreen(Default, false).Succeeded();
  ASSERT_TRUE(game.RunUntil([&] { return bird.Flight->FlyingUp(); }));
  bird.Flight->CancelFlight();
  int folded = 0;
  // Steps before the first look, so only frames after the cancelling count, and stops when the
  // upward part is over.
  for (game.Step(); bird.Flight->FlyingUp(); game.Step()) folded += !Bone("spread").Active();
  EXPECT_EQ(folded, 0);
}

// The animator opens the wings only when it next steps, and until then the folded cover would lie
// over the first wingbeat.
TEST_F(BirdFlights, FlappingPutsTheFoldedWingAwayAtOnceAndFoldingBringsItBack) {
  Settle();
  bird.Flight->ToggleFlyingAnimation(true);
  // No step has run since the call, so the folded wing must be hidden by the call itself.
  EXPECT_FALSE(Bone("wing").Active());
  game.RunFor(1);
  EXPECT_TRUE(Bone("spread").Active());
  EXPECT_FALSE(Bone("wing").Active());
  bird.Flight->ToggleFlyingAnimation(false);
  game.RunFor(1);
  EXPECT_TRUE(Bone("wing").Active());
  EXPECT_FALSE(Bone("spread").Active());
}

TEST_F(BirdFlights, OnItsLastDayItFliesAtHalfSpeed) {
  Settle(LAST_DAY);
  // Three seconds are asked for, and at half speed the flight takes six.
  EXPECT_NEAR(SecondsUntil(bird.Flight->BranchToBranch(*front, true, 0.5f, true, 3)), 6, 0.05);
}

}  // namespace
}  // namespace perch
