/*
 * Sends finger gestures at buttons and counts how often they answer. PressesOf plays one press,
 * move and lift over separate steps and returns what the subscribed handlers added to the shared
 * counter, so handlers must be subscribed before it is called.
 */
#include <gtest/gtest.h>

#include "core/camera/camera_parent.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "screens/widgets/collider_button.h"
#include "screens/widgets/generic_button.h"
#include "screens/widgets/simple_button.h"
#include "support/test_game.h"

namespace perch {
namespace {

constexpr Vec2 MIDDLE{270, 480};
// Outside the 300 by 300 button, which reaches only 150 from its middle.
constexpr Vec2 CORNER{5, 5};

class Widgets : public testing::Test {
protected:
  // How often the button answers a finger that comes down at one point and lifts at another.
  int PressesOf(Vec2 from, Vec2 to) {
    // Each gesture counts from zero, so results do not add up across calls.
    presses = 0;
    Input::Press(0, from);
    game.Step();
    Input::Move(0, to);
    game.Step();
    Input::Release(0, to);
    game.RunFor(0.1f);
    return presses;
  }

  TestGame game;
  SceneObject& scene = World::Current().AddScene("Room");
  int presses = 0;
};

TEST_F(Widgets, AGenericButtonTakesAFingerThatSlidesOnOnlyIfItIsEasy) {
  auto& canvas = ui::AddCanvas(scene, "Canvas").Object();
  for (bool easy : {false, true}) {
    SceneObject& box = ui::AddBox(canvas, "Button", {.size = {300, 300}});
    box.Add<GenericButton>({.index = 1, .easyClick = easy}, box)
        .EventButtonSelected.Subscribe(scene, [this](int index) { presses += index; });
    EXPECT_EQ(PressesOf(MIDDLE, MIDDLE), 1);
    EXPECT_EQ(PressesOf(MIDDLE, CORNER), 0);
    EXPECT_EQ(PressesOf(CORNER, MIDDLE), easy ? 1 : 0);
    // Both boxes share one place, so the first must be out of the way before the second is tried.
    box.SetActive(false);
  }
}

TEST_F(Widgets, ASimpleButtonAnswersALiftAndAColliderButtonATouchEvenFromBehind) {
  scene.AddChild("Anchor").Add<CameraParent>();
  SceneObject& front = scene.AddChild("Front", {0, 0, 4});
  SceneObject& behind = scene.AddChild("Behind", {0, 0, 8});
  front.Add<BoxCollider>();
  behind.Add<BoxCollider>();
  front.Add<SimpleButton>(*Camera::Main(), front).EventButtonSelected.Subscribe(scene, [this] {
    presses += 1;
  });
  // Adding 10 here and 1 above tells the two buttons apart: a lift in the middle gives 1, a touch
  // there gives 10, and both together would give 11.
  behind.Add<ColliderButton>().EventPressed.Subscribe(scene, [this] { presses += 10; });
  EXPECT_EQ(PressesOf(CORNER, MIDDLE), 1);
  EXPECT_EQ(PressesOf(MIDDLE, CORNER), 10);
}

}  // namespace
}  // namespace perch
