/*
 * Checks how the bird gets along its branch: hops cut into steps, hops ended early, random hops,
 * excited bouncing, single steps of a foot and the sampled points of the branch itself. Places on
 * the branch are fractions from 0 to 1, kept in BirdBranchPos. Hatch pauses the hopping, so the
 * bird moves only when a test sets it going.
 */
#include "body/bird_random_hops.h"
#include "body/perched_bird.h"

namespace perch {
namespace {

using BirdWalk = PerchedBird;

TEST_F(BirdWalk, AHopIsCutIntoEqualStepsAndEndsOnTheBranch) {
  Hatch();
  int footsteps = 0;
  bird.Walk->EventNewFootstep.Subscribe(scene, [&] { ++footsteps; });
  // The targets are visited in turn, each from where the last hop ended. From 0.4 to 1.0 is three
  // steps of 0.2 and from 1.0 to 0 is five, while the short way from 0.5 to 0.4 still takes a
  // whole step. A step gives two footsteps.
  for (const auto [target, steps] : {std::pair{0.5f, 1}, {0.4f, 1}, {1.0f, 3}, {0.0f, 5}}) {
    SCOPED_TRACE(target);
    footsteps = 0;
    SecondsUntil(bird.Walk->HopToNewPosition(target));
    EXPECT_EQ(footsteps, 2 * steps);
    EXPECT_NEAR(bird.Walk->BirdBranchPos, target, 1e-5);
    // BirdBranchPos counts from the opposite end to GetPositionAlongBranch, hence 1 - target.
    EXPECT_NEAR(bird.Body->Position().x, perch->GetPositionAlongBranch(1 - target).x, 0.07);
    EXPECT_TRUE(StandsOn(*perch));
  }
}

TEST_F(BirdWalk, FinishingAStepStopsTheHopWithBothFeetDown) {
  Hatch();
  EXPECT_TRUE(bird.Walk->FinishStep().IsResolved());
  const Promise<> hop = bird.Walk->HopToNewPosition(0);
  game.RunFor(0.1f);
  SecondsUntil(bird.Walk->FinishStep());
  EXPECT_TRUE(hop.IsResolved());
  // The bird stays where the step under way came down, short of the target 0, and the hop's
  // promise resolves all the same.
  EXPECT_NEAR(bird.Walk->BirdBranchPos, 0.25f, 1e-5);
  EXPECT_TRUE(StandsOn(*perch));
}

TEST_F(BirdWalk, RandomHopsGoOnAfterAHeadingHasCutOneShort) {
  Hatch();
  bird.Behaviour->UnpauseHopping();
  bird.Behaviour->HopToNewPosition(1);
  game.RunFor(0.1f);
  bird.Walk->HeadInDirection(true);
  game.RunFor(3);
  EXPECT_NEAR(bird.Walk->BirdBranchPos, 0, 1e-5);
  // Nothing else has been asked of the bird by now, so only a random hop can take it away from 0.
  EXPECT_TRUE(game.RunUntil([&] { return bird.Walk->BirdBranchPos > 0.1f; }));
}

TEST_F(BirdWalk, ExcitedFlapsBounceUntilTheyAreSwitchedOff) {
  Hatch();
  bird.Movement->SetExcitedFlaps(true);
  EXPECT_TRUE(game.RunUntil([&] { return bird.Walk->BirdBranchPos > 0.55f; }, 2));
  EXPECT_FALSE(Bone("wing").Active());
  bird.Movement->SetExcitedFlaps(false);
  game.RunFor(1);
  EXPECT_FALSE(bird.Walk->Stepping());
  EXPECT_NEAR(bird.Walk->BirdBranchPos, 0.4f, 1e-5);
  EXPECT_TRUE(Bone("wing").Active());
  EXPECT_TRUE(StandsOn(*perch));
}

// Whether it is the bird's last day, and how many times the tuned half step a whole step takes.
class BirdSteps : public PerchedBird, public testing::WithParamInterface<std::pair<bool, float>> {};

TEST_P(BirdSteps, AStepInPlaceStillRisesAndTakesTwiceAsLongOnTheLastDay) {
  const auto [lastDay, halves] = GetParam();
  Hatch(lastDay ? LAST_DAY : 5);
  for (BirdFoot* foot : bird.Body->Get<BirdFeet>()->Both()) {
    const Vec3 start = foot->Position();
    const float seconds = halves * BirdFoot::Parameters{}.stepSpeed;
    EXPECT_NEAR(foot->StepTime(), seconds, 1e-6);
    const float began = Time::Now();
    // Aiming at the body's present position brings the foot back to where it stands. The end point
    // therefore shows no movement, and only the highest point proves that the foot was lifted.
    const Promise<> landed = foot->StepToTargetPoint(bird.Body->Position());
    float highest = start.y;
    EXPECT_TRUE(game.RunUntil([&] {
      highest = std::max(highest, foot->Position().y);
      return !landed.Pending();
    }));
    EXPECT_NEAR(Time::Now() - began, seconds, 0.04f);
    EXPECT_GT(highest - start.y, 0.01f);
    EXPECT_LT(glm::distance(foot->Position(), start), 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(OrdinaryAndLastDay, BirdSteps,
                         testing::Values(std::pair{false, 2.0f}, std::pair{true, 4.0f}));

TEST_F(BirdWalk, ARandomHopIsNeverShortAndNeverLeavesTheBranch) {
  const auto& hops = scene.Add<BirdRandomHops>();
  for (int i = 0; i <= 200; ++i) {
    const float from = static_cast<float>(i) / 200;
    const float to = hops.GenerateNewHopTarget(from);
    // The least hop is 0.3, with a little room for rounding. From 0.1, for example, the target
    // must be 0.4 or more, as 0.3 the other way would leave the branch.
    EXPECT_GE(std::abs(to - from), 0.2999f) << from;
    EXPECT_EQ(to, Clamp01(to));
  }
}

TEST_F(BirdWalk, ABranchClampsToItsSamplesAndWarnsWithoutAny) {
  SceneObject& twig = scene.AddChild("Twig", {0, 1, 0});
  auto& branch = twig.Add<WalkableBranch>(
      twig.Add<Spline>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}), 6);
  // Before ComputePoints there are no samples, so the point asked about comes back unchanged.
  EXPECT_EQ(branch.GetClosestPoint({7, 7, 7}, 1), Vec3(7));
  EXPECT_TRUE(game.Logged.Contains("Points not initialised on branch Twig!"));
  branch.ComputePoints();
  // The six samples lie at x 0, 0.5 and so on to 2.5. The one nearest to 1.1 is 1.0, and one
  // further is 1.5. From 9 the nearest is the last, and two further stays there.
  EXPECT_NEAR(branch.GetClosestPoint({1.1f, 0, 0}, 1).x, 1.5f, 1e-5);
  EXPECT_NEAR(branch.GetClosestPoint({9, 0, 0}, 2).x, 2.5f, 1e-5);
  EXPECT_EQ(branch.GetClosestPoint({0, 0, 0}, -2), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace perch
