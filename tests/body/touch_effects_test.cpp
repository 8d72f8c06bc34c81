/*
 * Checks what answers to a finger or to a turning phone: leaves that bend and spring back, a
 * holder that tilts, and trails that lag behind a touch. The tests feed in touches or a rotation
 * rate, let game time run and read angles and positions back. Grow hands its leaves to one shared
 * LeavesTapper and gathers their taps in order of arrival.
 */
#include "body/gyro_camera_tilt.h"
#include "body/input_follow_clean.h"
#include "body/leaves_tapper.h"
#include "body/tap_sway.h"
#include "core/bird_core.h"
#include "core/save/settings_save_load.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "support/stage_test.h"

namespace perch {
namespace {

class SwayingLeaves : public StageTest {
protected:
  static constexpr Vec3 HERE{0.5f, 0, 0};
  static constexpr Vec3 THERE{-0.5f, 0, 0};

  TapSway& Grow(Vec3 position) {
    SceneObject& object = Scene.AddChild("Leaf", position);
    // With a radius of 0.2 and the two places 1 apart, a finger touches one leaf at a time.
    object.Add<SphereCollider>(0.2f);
    auto& leaf = object.Add<TapSway>({});
    leaf.EventTapped.Subscribe(Scene, [this](TapSway& tapped, Vec2) { Taps.push_back(&tapped); });
    Tapper.AddLeaf(leaf);
    return leaf;
  }
  float WidestSwing(const TapSway& leaf, float seconds) {
    float widest = 0;
    for (float time = 0; time < seconds; time += Time::STEP) {
      Game.Step();
      widest = std::max(widest, std::abs(DeltaAngle(0, leaf.Object().LocalEuler().z)));
    }
    return widest;
  }

  LeavesTapper& Tapper = Scene.Add<LeavesTapper>();
  std::vector<TapSway*> Taps;
};

TEST_F(SwayingLeaves, ALeafBendsUnderAFingerThenSpringsBackAndCalms) {
  const TapSway& leaf = Grow(HERE);
  EXPECT_NEAR(WidestSwing(leaf, 6), 3.5f, 0.2f);
  Press(HERE);
  EXPECT_NEAR(WidestSwing(leaf, 1), 24, 0.1f);
  Lift();
  // Skips the way back from the held bend of 24 degrees, so that a swing of more than 10
  // afterwards comes from the springing itself.
  Game.RunFor(0.4f);
  EXPECT_GT(WidestSwing(leaf, 0.6f), 10);
  Game.RunFor(5);
  EXPECT_LT(WidestSwing(leaf, 6), 3.6f);
}

TEST_F(SwayingLeaves, EachArrivingFingerTapsOnceAndTheLastToLeaveLetsGo) {
  TapSway& first = Grow(HERE);
  TapSway& second = Grow(THERE);
  Press(HERE, 0);
  Press(HERE, 1);
  Game.RunFor(0.2f);
  Slide(THERE, 1);
  // Two fingers arriving on the first leaf are two taps, and the one that slides over to the
  // second leaf makes the third. Finger 0 still holds the first leaf.
  EXPECT_EQ(Taps, (std::vector{&first, &first, &second}));
  EXPECT_TRUE(first.Touched());

  Lift(0);
  EXPECT_FALSE(first.Touched());
  EXPECT_TRUE(second.Touched());
  Slide({0, 1, 0}, 1);
  EXPECT_FALSE(second.Touched());
}

TEST_F(SwayingLeaves, AFingerMustBothWaitAndMoveFromWhereItArrivedToTouchAgain) {
  TapSway& leaf = Scene.Add<TapSway>({});
  leaf.RegisterHit(0, {10, 10});
  EXPECT_TRUE(leaf.TouchAllowed(1, {10, 10}));
  // Far enough away but too soon, whereas after 0.2 seconds the same place is allowed and one only
  // 0.5 away is not.
  EXPECT_FALSE(leaf.TouchAllowed(0, {20, 10}));
  Game.RunFor(0.2f);
  EXPECT_FALSE(leaf.TouchAllowed(0, {10.5f, 10}));
  EXPECT_TRUE(leaf.TouchAllowed(0, {20, 10}));
  leaf.RegisterHit(0, {20, 10});
  // The second hit renews neither the wait nor the starting place. Distance still counts from (10,
  // 10), so (20, 10) is allowed at once and (10.5, 10) is refused.
  EXPECT_TRUE(leaf.TouchAllowed(0, {20, 10}));
  EXPECT_FALSE(leaf.TouchAllowed(0, {10.5f, 10}));
}

using CameraTilt = StageTest;

TEST_F(CameraTilt, FollowsThePhoneToItsLimitAndReturnsWhenStillOrSwitchedOff) {
  SceneObject& holder = Anchor.AddChild("Holder");
  holder.Add<GyroCameraTilt>({.limits = {10, 10, 0}, .xIntensity = 5, .yIntensity = 5});
  const auto turn = [&](float rate, float seconds) {
    Input::SetRotationRate({0, rate, 0});
    Game.RunFor(seconds);
    return DeltaAngle(0, holder.LocalEuler().y);
  };
  EXPECT_NEAR(turn(-2, 6), -10, 0.1f);
  // A still phone keeps its tilt at first. After 3.9 seconds the holder has not begun to return,
  // but 12 seconds later it is level.
  EXPECT_NEAR(turn(0, 3.9f), -10, 0.1f);
  EXPECT_NEAR(turn(0, 12), 0, 0.1f);

  EXPECT_GT(turn(2, 1), 5);
  SettingsSaveLoad::SetTiltLevel(0);
  BirdCore::Get().SettingsUpdated();
  // The phone goes on turning at the same rate, so only the setting can have brought the holder
  // back to 0.
  EXPECT_NEAR(turn(2, 1), 0, 1e-3f);
}

using FingerTrails = StageTest;

TEST_F(FingerTrails, ATrailLagsBehindItsFingerAndGoesOnceItHasFaded) {
  Scene.Add<InputFollowClean>({.follower = [](SceneObject& o) { o.Add<TrailRenderer>({}); },
                               .zLocked = stage::CAMERA_DISTANCE});
  Time::SetScale(0.5f);
  Press({1, 0, 0});
  // No trail begins while time runs at half speed. The same finger stays down and gets its
  // follower once the scale is 1 again.
  EXPECT_FALSE(Scene.FindChild("Follower"));

  Time::SetScale(1);
  Game.RunFor(0.5f);
  const Ref<SceneObject> follower = Scene.FindChild("Follower");
  Slide({0.1f, 0, 0});
  // The finger goes from 1 to 0.1, and of those 0.9 the follower has covered only 0.1.
  EXPECT_NEAR(follower->Position().x, 0.9f, 1e-3f);
  Lift();
  Game.RunFor(0.1f);
  EXPECT_TRUE(follower);
  Game.RunFor(1);
  EXPECT_FALSE(follower);

  Scene.Get<InputFollowClean>()->Pause();
  Press({1, 0, 0});
  EXPECT_FALSE(Scene.FindChild("Follower"));
}

}  // namespace
}  // namespace perch
