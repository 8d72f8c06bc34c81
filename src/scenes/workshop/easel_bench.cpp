// The bench for the paint canvas's own controls, which the bird's drawing lessons do without.

#include "activities/drawing/pigmora/canvas_buttons.h"
#include "activities/drawing/pigmora/filters.h"
#include "activities/drawing/pigmora/screen_camera_controller.h"
#include "core/flow/scene_core.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "engine/ui/toggle.h"
#include "scenes/shared/paper.h"
#include "scenes/workshop/bench.h"

namespace perch::workshop {
namespace {

using namespace pigmora;

// Dabs of the crayon's own wax, in every hue.
std::shared_ptr<const Brush> MakeConfettiBrush(const Brush& crayon) {
  using namespace filters;
  // The filters that draw at random come before RenderSwatchCB, which closes the chain. The scale
  // is picked between 0.6 and 1.6.
  const Filter chain = Chain({SplineInterpolator(36), BindColorToLineConfig(), RandomHue(),
                              RandomScale(0.6f, 1.6f), MoveToRandomOffset(40, false), SetMaterial(),
                              SyncTextureRatioWithCanvas(TextureName::Tile), RenderSwatchCB()});
  // Material and base size are the crayon's own, while the chain above stands in for its start
  // filter. A field not named here takes Brush's default and is not carried over from the crayon.
  return std::make_shared<Brush>(Brush{.Name = "Confetti",
                                       .StartFilter = chain,
                                       .Material = crayon.Material,
                                       .BaseSize = crayon.BaseSize});
}

// Its paper face comes off when it is chosen, and leaves the green one under it.
void AddBrushToggle(SceneObject& row, LineConfig& line, const std::shared_ptr<const Brush>& brush) {
  SceneObject& choice = ui::AddBox(row, brush->Name, {.size = {300, 110}});
  const auto face = [&](const char* sprite, Color ink) -> SceneObject& {
    SceneObject& image = ui::AddImage(choice, "Face", {.anchors = ui::FILL}, sprite).Object();
    ui::AddLabel(image, "Caption", {}, brush->Name, {.size = 46}, ink);
    return image;
  };
  // The order of these two calls decides which face lies on top. The Toggle is given the paper one
  // alone, so the green face needs no switching.
  face("menu/button-green", paper::CREAM);
  choice.Add<Toggle>(&face("menu/button", paper::INK));
  choice.Add<DisableToggleGraphicThenOn>();
  choice.Add<ChangeBrushOnClickController>(line, brush);
}

}  // namespace

void BuildEasel(Bench& bench) {
  // Both pointers are followed at once, so the scene needs its drawing camera, with this
  // controller on the same object, before the bench is built.
  auto& controller = *bench.Scene.DrawingCamera->Object().Get<ScreenCameraController>();
  controller.AutomakeSnapshotOnLineEnd = true;

  bench.MoveToolsToTop();
  bench.AddTool("New sheet", [] { Find<SceneCore>()->ShowDrawingCanvas(); });
  using Step = HistoryButtonController::Step;
  // The button's own action is empty, and the component added to it does the work instead.
  bench.AddTool("Undo", [] {}).Object().Add<HistoryButtonController>(controller.Canvas, Step::Undo);
  bench.AddTool("Redo", [] {}).Object().Add<HistoryButtonController>(controller.Canvas, Step::Redo);
  bench.AddTool("Full screen", [] {}).Object().Add<FullScreenButtonController>();

  LineConfig& line = *controller.LineConfig;
  SceneObject& brushes =
      ui::AddRow(bench.Canvas, "Brushes", {{-200, -280}, {640, 110}}, 16).Object();
  AddBrushToggle(brushes, line, line.Brush);
  // This reads the brush the line holds while the bench is being built, so one must be set by
  // then.
  AddBrushToggle(brushes, line, MakeConfettiBrush(*line.Brush));
}

}  // namespace perch::workshop
