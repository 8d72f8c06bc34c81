/*
 * Gives render tests an app with an offscreen window, one scene and a camera, plus named colours
 * and a matcher for them. A test adds squares, calls Shoot to step, draw and capture, and compares
 * pixels. An error logged during the test fails it at the end.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/app.h"
#include "engine/platform/desktop.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace perch {

inline const Color BLACK{0, 0, 0, 1}, WHITE{1, 1, 1, 1};
inline const Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};

MATCHER_P(LooksLike, colour, "") {
  *result_listener << fmt::format("which is {} {} {} {}", arg.r, arg.g, arg.b, arg.a);
  // Alpha counts too. One channel may be off by 7 / 255, but not by 8 / 255.
  return glm::length(arg - colour) < 0.03f;
}

// A real context with a screen of 64 x 96, and a camera for which a world unit is a pixel.
class Studio : public testing::Test {
protected:
  Studio() { InstallOffscreenWindow(app, {64, 96}); }
  void TearDown() override { EXPECT_THAT(log.Errors, testing::IsEmpty()); }

  SpriteRenderer& Square(Vec3 centre, float size, Color colour, int order = 0) {
    auto& square =
        scene.AddChild("Square", centre)
            .SetLocalScale(size)
            .Add<SpriteRenderer>(Sprite::White(), Material::Stock("Unlit/Transparent"), order);
    square.SetColor(colour);
    return square;
  }

  Image Shoot() {
    app.Step(true);
    return app.Get<RenderSystem>().Capture();
  }

  // Members are built in this order: the scene needs the app's world, and the camera needs the
  // scene.
  App app;
  LogCapture log;
  SceneObject& scene = World::Current().AddScene("Studio");
  // The size is half the height, so 96 units fill 96 pixels, and (32, 48) puts the world's origin
  // in the picture's corner.
  Camera& camera = scene.AddChild("Camera", {32, 48, -10})
                       .Add<Camera>({.orthographic = true, .orthographicSize = 48});
};

}  // namespace perch
