/*
 * Sets up a bird, a perch and a camera for the tests of the bird's body, with helpers that read
 * its bones and wait for its promises. Hatch must be called before the helpers that touch the
 * bird, as camera and perch are null until then.
 */
#pragma once

#include <gtest/gtest.h>

#include "body/bird_behaviour.h"
#include "body/bird_branch_walk.h"
#include "body/bird_feet.h"
#include "body/bird_movement.h"
#include "body/walkable_branch.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "scenes/bird/bird.h"
#include "scenes/leaf/stage.h"
#include "support/test_game.h"

namespace perch {

// The real bird on the main perch, in front of a camera, with nobody to tell it what to do.
class PerchedBird : public testing::Test {
protected:
  static constexpr int LAST_DAY = 17;

  void Hatch(int age = 5) {
    // Set before the bird is added, so that parts which read the age while they are built find the
    // right day.
    game.SetAge(age);
    SceneObject& eye = scene.AddChild("Camera", {0, 0, stage::CAMERA_DISTANCE});
    eye.SetLocalEuler(stage::FACING).Tag = "MainCamera";
    camera = &eye.Add<Camera>({.fieldOfView = stage::FIELD_OF_VIEW});
    perch = &AddPerch(scene, "Main", stage::MAIN_PERCH);
    bird = AddBird(scene, {.perch = perch});
    bird.Movement->Init();
    // Without this the bird could hop off by itself and spoil the positions a test compares.
    bird.Behaviour->PauseHopping();
    game.Step();
  }
  void TearDown() override { EXPECT_EQ(game.Logged.Errors, std::vector<std::string>{}); }

  // Both feet are on the branch, and the body is between them.
  testing::AssertionResult StandsOn(const WalkableBranch& branch) const {
    BirdFeet& feet = *bird.Body->Get<BirdFeet>();
    for (const BirdFoot* foot : feet.Both()) {
      const float off =
          glm::distance(foot->Position(), branch.GetClosestPoint(foot->Position(), 0));
      if (off > 0.002f) return testing::AssertionFailure() << "A foot is off by " << off;
    }
    const float off = glm::distance(bird.Body->Position(), feet.Midpoint());
    if (off > 0.002f) return testing::AssertionFailure() << "The body is off by " << off;
    return testing::AssertionSuccess();
  }

  SceneObject& Bone(std::string_view name) const { return *bird.Body->FindChild(name); }
  // DeltaAngle gives a signed turn from 0, so 350 degrees reads as -10.
  float Turn(std::string_view bone) const { return DeltaAngle(0, Bone(bone).LocalEuler().x); }
  // The game seconds until the promise settles.
  float SecondsUntil(const Promise<>& promise) {
    const float start = Time::Now();
    // ASSERT_TRUE cannot be used in a function that returns a value, so a promise that stays
    // pending fails the test but still yields the time waited.
    EXPECT_TRUE(game.RunUntil([&] { return !promise.Pending(); }));
    return Time::Now() - start;
  }

  // Must stay above scene, whose initialiser already needs the current world. Members are
  // initialised in the order of their declaration.
  TestGame game;
  SceneObject& scene = World::Current().AddScene("Perch");
  Camera* camera = nullptr;
  WalkableBranch* perch = nullptr;
  Bird bird;
};

}  // namespace perch
