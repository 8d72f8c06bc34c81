#pragma once

#include <gtest/gtest.h>

#include "core/camera/camera_parent.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "scenes/leaf/stage.h"
#include "support/test_game.h"

namespace perch {

// An empty scene seen by the main scene's camera, with fingers that aim at points of the world.
// Each gesture takes one step.
class StageTest : public testing::Test {
protected:
  StageTest() {
    Anchor.SetLocalEuler(stage::FACING).Add<CameraParent>({.fov = stage::FIELD_OF_VIEW});
  }

  static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }
  void Press(Vec3 point, int finger = 0) {
    Input::Press(finger, OnScreen(point));
    Game.Step();
  }
  void Slide(Vec3 point, int finger = 0) {
    Input::Move(finger, OnScreen(point));
    Game.Step();
  }
  void Lift(int finger = 0) {
    Input::Release(finger, Input::PointerPosition());
    Game.Step();
  }

  TestGame Game;
  SceneObject& Scene = World::Current().AddScene("Stage");
  SceneObject& Anchor = Scene.AddChild("Anchor", {0, 0, stage::CAMERA_DISTANCE});
};

}  // namespace perch
