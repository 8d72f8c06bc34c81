/*
 * Runs an App frame by frame, at 60 steps a second, and checks where objects, values and notes
 * have got to at exact moments. The fixture builds an App, a scene root and one child. The tests
 * on it attach tweens, an animator, colliders or a body, advance the time with RunFor or Step, and
 * compare. The Math tests need no App and check plain functions against values worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/app.h"
#include "engine/math/path.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/spline.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace perch {
namespace {

using testing::ElementsAre;

MATCHER_P(Near, expected, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, expected) < 0.01f;
}

class Motion : public testing::Test {
protected:
  // The notes are declared first and so destroyed last, as callbacks and behaviours that live in
  // the App refer to them. The App is built before World::Current() is asked for a scene.
  std::vector<std::string> notes;
  App app;
  SceneObject& root = World::Current().AddScene("Test");
  SceneObject& thing = root.AddChild("Thing");
};

TEST(Math, EulerAnglesSurviveARoundTrip) {
  for (const Vec3& angles :
       {Vec3(10, 200, 30), Vec3(350, 0, 0), Vec3(0, 180, 0), Vec3(90, 40, 0)}) {
    // Compares rotations and not angles, because different triples can name the same rotation, as
    // at a pitch of 90 degrees.
    EXPECT_LT(AngleBetween(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.1f);
  }
  EXPECT_THAT(ToEuler(Euler({10, 200, -30})), Near(Vec3(10, 200, 330)));
  EXPECT_THAT(LookRotation({1, 0, 0}) * Vec3(0, 0, 1), Near(Vec3(1, 0, 0)));
}

TEST(Math, EasesAndCurvesGiveTheirKnownValues) {
  // From the formulas, OutQuad is 1 - 0.5^2 = 0.75, InOutQuart 8 * 0.25^4 = 0.03125 and OutExpo 1
  // - 2^(-10 * 0.1) = 0.5. At 1, the bare OutExpo formula would stop short by 2^-10.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::OutExpo, 0.1f, 0.5f},
      {Ease::OutExpo, 1, 1},
      {Ease::OutBounce, 1 / 2.75f, 1},
      {Ease::InOutFlash, 0.125f, 0.0625f},
      {Ease::InOutFlash, 0.5f, 0.5f},
      {Ease::InOutFlash, 0.625f, 0.5625f},
  };
  for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Evaluate(ease, t), value, 1e-4f);

  Curve wave{{0, 0}, {0.5f, 1}, {1, 0}};
  wave.Wrap = Curve::WrapMode::Loop;
  // -0.875 wraps to 0.125, a quarter of the way to the key at 0.5. Between flat tangents that is 3
  // * 0.25^2 - 2 * 0.25^3 = 0.15625.
  EXPECT_NEAR(wave.Evaluate(-0.875f), 0.15625f, 1e-5f);
  EXPECT_NEAR(Curve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3, 1e-5f);
}

TEST(Math, APathIsTravelledAtAnEvenSpeed) {
  // The points lie 2, 0 and 8 apart, so t has to be a share of the length and not of the points.
  const Path path({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {10, 0, 0}}, 40);
  for (const float t : {0.0f, 0.1f, 0.5f, 1.0f}) EXPECT_THAT(path.At(t), Near(Vec3(10 * t, 0, 0)));
  EXPECT_EQ(Path({{1, 2, 3}}, 10).At(0.5f), Vec3(1, 2, 3));
}

TEST_F(Motion, ATweenReadsItsStartAfterItsDelayAndEndsOnTime) {
  const Promise<> done =
      tween::MoveX(root, thing, 4, 1).SetEase(Ease::Linear).SetDelay(0.5f).Completion();
  app.RunFor(0.25f);
  // Moved during the delay, so the tween has to start from 2 and not from 0. At 1 second it is
  // halfway, 2 + (4 - 2) * 0.5 = 3, and y keeps its 7.
  thing.SetPosition({2, 7, 0});
  app.RunFor(0.75f);
  EXPECT_THAT(thing.Position(), Near(Vec3(3, 7, 0)));
  app.RunFor(0.5f - Time::STEP);
  EXPECT_TRUE(done.Pending());
  app.Step();
  EXPECT_TRUE(done.IsResolved());
  EXPECT_EQ(thing.Position().x, 4);
}

TEST_F(Motion, ASequencePlaysItsPartsInTurnAndLoops) {
  // One pass lasts 3 seconds, as the joined move runs beside the first. The callback comes after 1
  // second, at frame 60, and again 180 frames later.
  tween::Sequence(root)
      .Append(tween::MoveX(root, thing, 1, 1))
      .Join(tween::MoveY(root, thing, 2, 0.5f))
      .AppendCallback([&] { notes.push_back(fmt::format("{}", Time::FrameCount())); })
      .AppendInterval(1)
      .Append(tween::MoveX(root, thing, 5, 1).SetEase(Ease::Linear))
      .SetLoops(2);
  app.RunFor(2.5f);
  EXPECT_THAT(thing.Position(), Near(Vec3(3, 2, 0)));
  app.RunFor(10);
  EXPECT_THAT(notes, ElementsAre("60", "240"));
  EXPECT_EQ(thing.Position().x, 5);
}

TEST_F(Motion, TweensAreKilledByIdOrTargetAndPauseWithGameTime) {
  float scaled = 0, unscaled = 0, yoyo = 0;
  const Tween named = tween::Delay(root, 9).SetId("Iris");
  const Tween aimed = tween::Scale(root, thing, 2, 9);
  tween::Field(root, scaled, 1, 1);
  tween::Field(root, unscaled, 1, 1).SetUnscaled();
  tween::Field(root, yoyo, 1, 0.8f)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo)
      .SetUnscaled();
  tween::KillId("Iris");
  tween::Kill(thing);
  Time::SetScale(0);
  app.RunFor(1);
  EXPECT_FALSE(named.Active() || aimed.Active());
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  // Up in 0.8 seconds, then 0.2 of 0.8 back down: 1 - 0.25 = 0.75.
  EXPECT_NEAR(yoyo, 0.75f, 1e-4f);
}

TEST_F(Motion, TheAnimatorCrossFadesAndTellsItsBehaviours) {
  struct Teller : StateBehaviour {
    explicit Teller(std::vector<std::string>& notes) : Notes(notes) {}
    void OnStateEnter() override { Notes.push_back("enter"); }
    void OnStateExit() override { Notes.push_back("exit"); }
    std::vector<std::string>& Notes;
  };
  const AnimationClip lift{.Tracks = {{thing, AnimationClip::Channel::PositionY, {{0, 2}}}},
                           .Events = {{0.5f, "top"}}};
  auto& animator = root.Add<Animator>(
      std::vector<Animator::Layer>{{{{"Idle"}, {"Lift", lift, {std::make_shared<Teller>(notes)}}},
                                    {{.To = "Lift", .Trigger = "Go", .Seconds = 0.5f},
                                     {.From = "Lift", .To = "Idle", .AtEnd = true}}}});
  animator.EventClip.Subscribe(root, [&](auto& name) { notes.push_back(name); });

  animator.SetTrigger("Go");
  // Sixteen frames, of which fifteen move the fade: 0.25 of its 0.5 seconds gives half of the
  // height of 2.
  app.RunFor(0.25f + Time::STEP);
  EXPECT_NEAR(thing.Position().y, 1, 1e-3f);
  app.RunFor(3);
  EXPECT_THAT(notes, ElementsAre("enter", "top", "exit"));
  EXPECT_EQ(thing.Position().y, 0);
}

TEST_F(Motion, RaysFindTheNearestEnabledColliderOfTheirLayers) {
  // The turn lays the box's length of 4 along z, from 8 to 12, and leaves it 0.5 to either side in
  // x.
  thing.SetPosition({0, 0, 10})
      .SetLocalEuler({0, 90, 0})
      .SetLocalScale({4, 1, 1})
      .Add<BoxCollider>();
  auto& ball = root.AddChild("Ball", {0, 0, 5}).SetLayer(3).Add<SphereCollider>(1.0f);
  const Ray ahead;

  EXPECT_THAT(Physics::Raycast(ahead)->Point, Near(Vec3(0, 0, 4)));
  EXPECT_EQ(Physics::RaycastAll(ahead).size(), 2u);
  EXPECT_FALSE(Physics::Raycast(ahead, 3));
  // Starts within the ball, 0.6 from its centre, and passes beside the box. A ray does not hit the
  // collider that it starts in.
  EXPECT_FALSE(Physics::Raycast({{0.6f, 0, 5}}));
  const auto box = Physics::Raycast(ahead, Physics::FAR, 1);
  EXPECT_NEAR(box->Distance, 8, 1e-4f);
  EXPECT_THAT(box->Normal, Near(Vec3(0, 0, -1)));
  ball.SetEnabled(false);
  EXPECT_EQ(Physics::Raycast(ahead)->Object.Get(), &thing);
}

TEST_F(Motion, ARigidBodyFallsAndASplineFollowsItsObject) {
  thing.Add<Rigidbody>({.mass = 2}).AddImpulse({2, 0, 0});
  const auto& spline =
      thing.Add<Spline>(std::vector<Vec3>{{0, 0, 0}, {0, 4, 0}, {2, 4, 0}, {2, 0, 0}});
  app.RunFor(1);
  // The impulse of 2 on a mass of 2 gives a speed of 1. Each step raises the speed before it moves
  // the body, so the fall is 9.81 * (60 * 61 / 2) / 3600 = 4.987 and not 4.905.
  EXPECT_THAT(thing.Position(), Near(Vec3(1, -4.987f, 0)));
  // The middle of the cubic is (P0 + 3 P1 + 3 P2 + P3) / 8 = (1, 3, 0), counted from where the
  // object is now.
  EXPECT_THAT(spline.GetPoint(0.5f) - thing.Position(), Near(Vec3(1, 3, 0)));
}

}  // namespace
}  // namespace perch
