#pragma once

#include "activities/drawing/brushes.h"
#include "activities/drawing/pigmora/canvas_controller.h"
#include "activities/drawing/pigmora/screen_camera_controller.h"
#include "engine/app.h"
#include "engine/input/input.h"
#include "engine/platform/desktop.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/scene/world.h"

namespace perch::pigmora {

// A white canvas of 300 x 400 units that exactly fills the screen, with a red crayon. A pixel of
// the screen is the same pixel of the picture.
struct Easel {
  Easel() {
    InstallOffscreenWindow(app, {300, 400});
    controller.Canvas = canvas;
    controller.LineConfig = crayon;
    controller.FloodConfig = scene.Add<LineConfig>(MakeFloodBrush());
    controller.Object().Add<Camera>();
    controller.Init();
    crayon.Color.SetColor({1, 0, 0, 1});
    app.Step();
  }

  void Stroke(const std::vector<Vec2>& points, int finger = 0) {
    Input::Press(finger, points.front());
    for (const Vec2& point : points) {
      Input::Move(finger, point);
      app.Step();
    }
    Input::Release(finger, points.back());
    app.Step();
  }

  Image Picture() { return canvas.Picture()->ReadPixels(); }

  // How much of a red crayon lies around a point: crayon is too grainy to judge by one pixel.
  static float Wax(const Image& picture, Vec2 point) {
    float green = 0;
    for (int i = 0; i < 25; ++i)
      green += picture.GetPixel(point.x + i % 5 - 2, point.y + i / 5 - 2).g;
    return 1 - green / 25;
  }

  App app;
  LogCapture log;
  SceneObject& scene = World::Current().AddScene("Easel");
  CanvasController& canvas = scene.AddChild("Canvas").Add<CanvasController>(
      {.pageConfig = std::make_shared<BlankPageConfig>("Page", Vec2(300, 400)),
       .historySize = 2,
       .defaultBGColor = Color(1),
       .inputTresholdMargin = 30},
      scene.AddChild("Printer", {0, 0, -100}).Add<CanvasCameraController>());
  LineConfig& crayon = scene.Add<LineConfig>(MakeCrayonBrush());
  ScreenCameraController& controller = scene.AddChild("Camera").Add<ScreenCameraController>();
};

}  // namespace perch::pigmora
