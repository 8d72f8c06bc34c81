/*
 * Drives a canvas with simulated touches and checks what was drawn, one app step at a time. Input
 * calls only queue a change, so each needs a step before its effect can be read. Results are read
 * in two ways: Shoot captures the screen, previews included, while Picture reads only what the
 * canvas has kept. The canvas fills the 300 x 400 screen, so the same coordinates serve for
 * touches and for pixels until a test resizes or moves something.
 */
#include <gmock/gmock.h>

#include "activities/drawing/easel.h"
#include "activities/drawing/pigmora/canvas_buttons.h"
#include "engine/math/path.h"
#include "engine/platform/files.h"
#include "engine/render/render_system.h"
#include "engine/screen.h"
#include "engine/ui/ui.h"
#include "screens/widgets/rect_to_canvas_position.h"

namespace perch::pigmora {
namespace {

// Bounds for Wax, which averages 25 pixels. One fully red pixel among white ones gives 1 / 25 =
// 0.04, already too much for CLEAN.
constexpr float MARKED = 0.5f, CLEAN = 0.02f;

struct PaintCanvas : testing::Test, Easel {
  // Each shot advances the app by a step, so two shots in a row show two different frames.
  Image Shoot() {
    app.Step(true);
    return app.Get<RenderSystem>().Capture();
  }
};

TEST_F(PaintCanvas, InkShowsInTheFrameOfItsTouchAndATapLeavesADot) {
  Input::Press(0, {60, 300});
  EXPECT_GT(Wax(Shoot(), {60, 300}), MARKED);
  Input::Move(0, {240, 300});
  EXPECT_GT(Wax(Shoot(), {235, 300}), MARKED);
  EXPECT_LT(Wax(Picture(), {235, 300}), CLEAN) << "The newest stretch is only a preview.";
  EXPECT_GT(Wax(Shoot(), {235, 300}), MARKED) << "It must not flicker while the finger rests.";
  Input::Release(0, {240, 300});
  app.Step();
  EXPECT_GT(Wax(Picture(), {235, 300}), MARKED);

  Stroke({{150, 100}});
  EXPECT_GT(Wax(Picture(), {150, 100}), MARKED);
  EXPECT_LT(Wax(Picture(), {150, 130}), CLEAN);
}

TEST_F(PaintCanvas, TheMouseDrawsLineZeroAndOnlyItsTrembleIsStill) {
  Owner listener;
  std::vector<std::pair<int, bool>> marking;
  controller.EventLineStarted.Subscribe(listener, [&](int id) { marking.push_back({id, true}); });
  controller.EventLineStopped.Subscribe(listener, [&](int id) { marking.push_back({id, false}); });
  // Moves from the pointer's last place, which the caller keeps for the release. It returns the
  // newest event, so a line must have started before the first call.
  const auto moveBy = [&](int64_t pointer, Vec2& at, Vec2 by) {
    Input::Move(pointer, at += by);
    app.Step();
    return marking.back();
  };

  Vec2 mouse{100, 200};
  Input::Press(Input::MOUSE, mouse);
  app.Step();
  EXPECT_TRUE(controller.HasLine(ScreenCameraController::MOUSE_LINE));
  // The newest event is a stop, so a movement this small does not count as marking for the mouse.
  // The same movement by a finger, below, does.
  EXPECT_EQ(moveBy(Input::MOUSE, mouse, {0.004f, 0}), std::pair(0, false));
  EXPECT_EQ(moveBy(Input::MOUSE, mouse, {30, 0}), std::pair(0, true));
  Input::Release(Input::MOUSE, mouse);
  app.Step();
  EXPECT_EQ(marking.back(), std::pair(0, false));

  Vec2 finger{100, 100};
  Input::Press(5, finger);
  app.Step();
  EXPECT_EQ(moveBy(5, finger, {0.004f, 0}), std::pair(0, true));
  Input::Release(5, finger);
  app.Step();
  EXPECT_EQ(marking.back(), std::pair(0, false));
}

TEST_F(PaintCanvas, AFastStrokeIsACurveWithNoGapsEvenWhenReportsAreSparse) {
  const Vec2 a{50, 50}, b{50, 300}, c{250, 300}, d{250, 50};
  // Stroke spends a step on each point, so the repeats are a finger resting at b and c. They must
  // not bend the curve or leave gaps in it.
  Stroke({a, b, b, b, c, c, d});
  const Image picture = Picture();
  for (float t = 0; t <= 1; t += 0.02f) {
    ASSERT_GT(Wax(picture, CatmullRom(a, b, c, d, t)), MARKED) << t;
  }
  // A straight join from b to c would cross this midpoint, (150, 300). The curve bows away from
  // it.
  EXPECT_LT(Wax(picture, (b + c) / 2.0f), CLEAN);
}

TEST_F(PaintCanvas, EachFingerHasItsOwnLineWhichBreaksWhileItIsOutOfBounds) {
  const std::vector<Vec2> wanderer{{250, 300}, {290, 300}, {400, 200}, {280, 100}, {200, 100}};
  Input::Press(1, wanderer[0]);
  Input::Press(2, {50, 50});
  for (size_t i = 0; i < wanderer.size(); ++i) {
    Input::Move(1, wanderer[i]);
    // The second finger goes through y = 50, 120, 190, 260 and 330 while the first one wanders.
    Input::Move(2, {50, 50 + 70 * i});
    app.Step();
  }
  Input::CancelAll();
  app.Step();
  const Image picture = Picture();
  for (int y = 50; y <= 330; y += 10) ASSERT_GT(Wax(picture, {50, y}), MARKED) << y;
  EXPECT_GT(Wax(picture, {270, 300}), MARKED);
  EXPECT_GT(Wax(picture, {240, 100}), MARKED);
  // Had the first finger's line not broken, its way back from (290, 300) to (280, 100) would pass
  // about here. The next point lies between the two fingers and would be marked if their lines
  // were joined.
  EXPECT_LT(Wax(picture, {287, 200}), CLEAN);
  EXPECT_LT(Wax(picture, {150, 200}), CLEAN);
}

TEST_F(PaintCanvas, AFloodOutlastsAClearAndNeedsNoLinesEnabled) {
  controller.LinesEnabled = false;
  // The canvas is away from the origin while it is flooded, so the flood has to follow the canvas.
  canvas.Object().SetLocalPosition({4151, 0, 0});
  canvas.ClearCanvas();
  const Promise<> flood = controller.FloodWithColour({0, 1, 0, 1});
  app.Step();
  EXPECT_TRUE(flood.Pending());
  app.Step();
  EXPECT_TRUE(flood.IsResolved());
  canvas.Object().SetLocalPosition({0, 0, 0});
  // With lines disabled this stroke must leave nothing, so its pixel is still green below, as are
  // two opposite corners.
  Stroke({{150, 200}});
  const Image picture = Picture();
  for (const auto& [x, y] : {std::pair{0, 0}, {299, 399}, {150, 200}}) {
    EXPECT_EQ(picture.GetPixel(x, y), Color(0, 1, 0, 1));
  }
}

TEST_F(PaintCanvas, ThePictureSurvivesAResizeAndIsSavedAsASquareTheRightWayUp) {
  Stroke({{60, 320}, {100, 320}});
  Screen::Resize(200, 400);
  app.Step();
  const auto file = Files::SaveFolder() / "picture.jpg";
  const Promise<> saved = canvas.SaveCurrentDrawingToPath(file);
  app.Step();
  ASSERT_TRUE(saved.IsResolved());
  const Image jpeg = Image::Load(file).value();
  ASSERT_EQ(Vec2(jpeg.Width(), jpeg.Height()), Vec2(1024));
  // The 300 x 400 picture is stretched to a square: the stroke's middle, (80, 320), lands at 80 /
  // 300 * 1024 = 273 and 320 / 400 * 1024 = 819. Upside down it would be at 1024 - 819 = 205.
  EXPECT_GT(Wax(jpeg, {273, 819}), MARKED);
  EXPECT_LT(Wax(jpeg, {273, 205}), CLEAN);
}

TEST_F(PaintCanvas, ASaveThatCannotWriteRejectsAndSaysSo) {
  Files::FailFolderFlushes(EIO);
  const Promise<> saved = canvas.SaveCurrentDrawingToPath(Files::SaveFolder() / "Saves/a.jpg");
  saved.Succeeded();
  app.Step();
  EXPECT_TRUE(saved.IsRejected());
  EXPECT_EQ(log.Errors.size(), 1u);
}

TEST_F(PaintCanvas, UndoReachesAsFarAsTheHistoryAndTheAutosaveComesBack) {
  controller.AutomakeSnapshotOnLineEnd = true;
  const auto dots = [&] {
    std::string seen;
    for (const int x : {50, 100, 150, 200}) seen += Wax(Picture(), {x, 200}) > MARKED ? 'o' : '.';
    return seen;
  };
  const auto dot = [&](int x) {
    Stroke({{x, 200}});
    app.RunFor(0.1f);
  };
  for (const int x : {50, 100, 150}) dot(x);
  // The history holds two steps, so the third undo finds nothing, logs that, and leaves the first
  // dot standing.
  for (int i = 0; i < 3; ++i) canvas.Undo();
  EXPECT_EQ(dots(), "o...");
  EXPECT_TRUE(log.Contains("don't have undo"));
  canvas.Redo();
  // A new stroke after an undo drops what could still be redone, so the dot at 150 is gone for
  // good.
  dot(200);
  EXPECT_FALSE(canvas.HasRedo());
  EXPECT_EQ(dots(), "oo.o");

  // Setting the same page again loads it afresh, so the dots must come from the autosave.
  canvas.SetActivePageConfig(canvas.Page());
  app.Step();
  EXPECT_EQ(dots(), "oo.o");
}

TEST_F(PaintCanvas, ItsButtonsWorkItWithoutMarkingItAndItKeepsToItsRectangle) {
  controller.AutomakeSnapshotOnLineEnd = true;
  SceneObject& screen = ui::AddCanvas(scene, "Tools").Object();
  Button& undo = ui::AddButton(screen, "Undo", {.size = {200, 200}});
  undo.Object().Add<HistoryButtonController>(canvas, HistoryButtonController::Step::Undo);
  app.Step();
  EXPECT_FALSE(undo.Interactable);
  Stroke({{50, 50}});
  app.RunFor(0.1f);
  // This touch lands on the button in the middle of the screen. It undoes the first dot and must
  // not draw one of its own.
  Stroke({{150, 200}});
  EXPECT_LT(Wax(Picture(), {50, 50}), CLEAN);
  EXPECT_LT(Wax(Picture(), {150, 200}), CLEAN);

  ui::AddBox(screen, "Top half", {.anchors = {{0, 0.5f}, {1, 1}}})
      .Add<RectToCanvasPosition>(controller);
  app.Step();
  EXPECT_EQ(controller.GetCamera().PixelRect(), (Rect{{0, 200}, {300, 400}}));
}

TEST_F(PaintCanvas, ZoomIsLimitedAndAStrayViewEasesBack) {
  controller.ZoomOnMouseScroll = true;
  Camera& camera = controller.GetCamera();
  Input::Move(0, {150, 200});
  camera.Object().SetLocalPosition({300, 0, -100});
  Input::Scroll(100);
  app.RunFor(1);
  EXPECT_FLOAT_EQ(camera.OrthographicSize, 40);
  // At size 40 the view is 40 * 300 / 400 = 30 units wide to each side. The canvas ends at x =
  // 150, so the view may go no further than 120.
  EXPECT_NEAR(camera.Object().Position().x, 150 - 30, 0.1f);
}

}  // namespace
}  // namespace perch::pigmora
