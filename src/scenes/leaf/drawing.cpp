/*
 * Builds the easel, with its paper, cameras and brushes, and the crayons and buttons that lie over
 * the screen while drawing. The paper and the screen camera's controller stand in the easel's own
 * world, and the tools on a canvas of the interface; the drawing manager receives both sides and
 * joins them. BuildDrawing also leaves the camera, paper, buttons and manager in the Leaf, where
 * the fruit and the controls pick them up, so it has to run before those are built.
 */
#include "activities/drawing/brushes.h"
#include "activities/drawing/drawing_manager.h"
#include "activities/drawing/pigmora/canvas_controller.h"
#include "activities/drawing/pigmora/screen_camera_controller.h"
#include "audio/drawing_audio.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "scenes/leaf/leaf.h"
#include "screens/custom_layout_element.h"

namespace perch {
namespace {

using namespace pigmora;

// The easel is a world of its own, out of every other camera's sight. A unit there is a pixel of
// the drawing, and y = 0 is where a finished drawing hangs.
constexpr Vec3 EASEL_PLACE{0, 10000, 0};
// The easel's objects, the canvas's lines and the camera's culling mask (1 << 8) must agree on
// this layer; what is left on another one doesn't show on the paper.
constexpr int EASEL_LAYER = 8;
constexpr float PAPER_SIDE = 1024;
// The y here is also the divisor in ShrinkWhenHung, so it must not be 0, and moving the parking
// place up or down changes how fast the paper shrinks.
constexpr Vec3 PARKED{4151, -294, 0};
constexpr float HUNG_SCALE = 0.56f;

// The crayons lie half out of the screen, at the right of the bird.
constexpr float CRAYON_LENGTH = 640;
// The palette's left edge lies this far in from the right of the screen. A crayon starts there and
// is 640 long, so 210 of it runs out of sight.
constexpr float CRAYON_REACH = 430;

// Shrinks the paper as it rises, so that a finished drawing hangs clear of the bird's words.
class ShrinkWhenHung : public Component {
  // Size follows from height alone, so whoever moves the paper need not scale it. At y = -294 the
  // ratio is 1 and the paper has its full size; halfway, at -147, it is 0.78; at 0 it is 0.56.
  void LateUpdate() override {
    Object().SetLocalScale(Lerp(HUNG_SCALE, 1, Object().LocalPosition().y / PARKED.y));
  }
};

// The camera that prints the canvas is made first, because the canvas controller takes it when it
// is created.
CanvasController& AddPaper(SceneObject& easel) {
  auto& printer = easel.AddChild("CanvasCamera", {0, 0, -100}).Add<CanvasCameraController>();
  SceneObject& paper = easel.AddChild("DrawingCanvas", PARKED);
  paper.Add<ShrinkWhenHung>();
  paper.AddChild("Mount").Add<SpriteRenderer>("drawing/mount");
  return paper.Add<CanvasController>(
      {.pageConfig = std::make_shared<BlankPageConfig>("Drawing", Vec2(PAPER_SIDE)),
       .canvasLayer = EASEL_LAYER,
       .defaultBGColor = Rgb(0xfaf2de)},
      printer);
}

// Camera and lines both start switched off, so the easel takes no strokes and draws nothing over
// the scene until drawing begins.
ScreenCameraController& AddController(SceneObject& easel, CanvasController& canvas) {
  SceneObject& object = easel.AddChild("DrawingCamera");
  object
      .Add<Camera>(
          {.minAspect = stage::PICTURE_ASPECT, .depth = 5, .cullingMask = 1 << EASEL_LAYER})
      .SetEnabled(false);
  object.Add<CustomLayoutElement>(CustomObject::DrawingCanvasLayout);
  auto& controller = object.Add<ScreenCameraController>();
  controller.Canvas = canvas;
  controller.LineConfig = easel.AddChild("Crayon").Add<LineConfig>(MakeCrayonBrush());
  controller.FloodConfig = easel.AddChild("Flood").Add<LineConfig>(MakeFloodBrush());
  controller.LinesEnabled = false;
  return controller;
}

// Serves as the template from which the drawing manager makes a crayon for a colour. The face and
// its pictures fill the outer rectangle, so changing that rectangle's height resizes them all.
void BuildSwatch(SceneObject& swatch) {
  swatch.Add<UiRect>({.size = {CRAYON_LENGTH, DrawingManager::COLOUR_DEFAULT_HEIGHT}});
  SceneObject& face = ui::AddBox(swatch, "Face", {.anchors = ui::FILL});
  // Keeping its shape makes the chosen crayon, which is taller, stick out further too.
  ui::AddImage(face, "Wax", {.anchors = ui::FILL}, "drawing/wax").PreserveAspect = true;
  ui::AddImage(face, "Wrapper", {.anchors = ui::FILL}, "drawing/wrapper").PreserveAspect = true;
  // A pressed crayon grows by a twentieth, and since the button is given the face, the outer
  // rectangle keeps its place in the column.
  swatch.Add<Button>(&face).PressedScale = 1.05f;
}

// Done and cancel stand 130 to either side of the middle, which leaves a gap of 60 between their
// 200-wide boxes. The visible disc is 168 across, so a tap slightly beside it still counts.
DrawingIcons& AddIcons(SceneObject& root) {
  const auto add = [&](const char* name, const char* icon, float x) -> Button& {
    Button& button =
        ui::AddButton(root, name, {.at = {x, 140}, .size = {200, 200}, .anchors = ui::BOTTOM});
    ui::AddImage(*button.Face(), "Disc", {.size = {168, 168}}, "controls/disc");
    ui::AddImage(*button.Face(), "Icon", {.size = {112, 112}}, icon);
    return button;
  };
  Button& newDrawing = add("NewDrawing", "drawing/new", 440);
  Button& done = add("DoneDrawing", "drawing/done", 130);
  Button& cancel = add("CancelDrawing", "drawing/cancel", -130);
  auto& icons = root.Add<DrawingIcons>(newDrawing, done, cancel);
  // Hidden from the start, since the scene opens without a drawing in hand.
  icons.ToggleAll(false);
  return icons;
}

}  // namespace

void BuildDrawing(Leaf& leaf) {
  SceneObject& easel = leaf.Root.AddChild("Easel", EASEL_PLACE).SetLayer(EASEL_LAYER);
  CanvasController& canvas = AddPaper(easel);
  ScreenCameraController& controller = AddController(easel, canvas);
  auto& audio = easel.AddChild("DrawingAudio").Add<DrawingAudio>();
  // The drawing sound follows the stroke, starting and stopping with the line.
  controller.EventLineStarted.Subscribe(audio, &DrawingAudio::HandleLineStarted);
  controller.EventLineStopped.Subscribe(audio, &DrawingAudio::HandleLineStopped);

  SceneObject& screen = ui::AddCanvas(leaf.Root, "DrawingTools", {.sortingOrder = 5}).Object();
  SceneObject& palette = ui::AddBox(screen, "Palette",
                                    {.at = {-CRAYON_REACH, -520},
                                     .size = {CRAYON_REACH, 570},
                                     .anchors = ui::RIGHT,
                                     .pivot = {0, 0.5f}});
  SceneObject& colours =
      ui::AddColumn(palette, "Colours",
                    {.size = {CRAYON_LENGTH, 570}, .anchors = ui::LEFT, .pivot = {0, 0.5f}}, 0)
          .Object();

  // Has to be set before the manager is made below, which takes the buttons from the Leaf.
  leaf.DrawingButtons = &AddIcons(screen);
  leaf.DrawingCamera = controller.Object().Get<Camera>();
  leaf.DrawingCanvas = &canvas.Object();
  leaf.Drawing = &leaf.Root.AddChild("Drawing").Add<DrawingManager>(
      {.palettes = ColourPalette::LoadAll(),
       .dayClips = Sounds("drawing/swatch_day"),
       .nightClips = Sounds("drawing/swatch_night"),
       .colourTemplate = BuildSwatch},
      DrawingManager::Parts{controller, canvas, colours, palette.Get<UiRect>(), leaf.DrawingButtons,
                            audio});
}

}  // namespace perch
