// How SceneCore enters and leaves drawing mode.

#include "activities/drawing/drawing_manager.h"
#include "core/flow/scene_core.h"
#include "engine/scene/world.h"
#include "mind/bird_brain.h"
#include "screens/custom_layout_config.h"
#include "screens/game_view_manager.h"
#include "screens/widgets/drawing_icons.h"
#include "speech/dialogue_options.h"

namespace perch {
namespace {

// On an ordinary phone the options make way for the canvas.
constexpr Vec3 OPTIONS_WHILE_DRAWING{0, -305, 0};
constexpr Vec3 OPTIONS_AT_REST{0, -94, 0};
constexpr float OPTIONS_RETURN_AFTER_SAVE = 1.5f;

SceneObject& Options() { return Find<DialogueOptions>()->Object(); }

bool OnPhone() { return CustomLayoutConfig::Get().GetPlatform() == Platform::Phone; }

}  // namespace

void SceneCore::ListenToDrawingButtons() {
  _parts.View->EventSwipeStarted.Subscribe(*this, [this](ScreenPosition) {
    _drawing = false;
    _parts.Drawing->ToggleColourPalette(false);
  });
  _parts.Drawing->EventNewDrawingPressed.Subscribe(*this, [this] {
    ShowDrawingCanvas();
    ShowDrawingButtons(false, true);
  });
  _parts.Drawing->EventDrawingComplete.Subscribe(*this, [this] {
    SaveCurrentDrawing();
    HideDrawingCanvas();
    ShowDrawingButtons(true, false);
  });
  _parts.Drawing->EventDrawingCancelled.Subscribe(*this, [this] {
    ShowDrawingButtons(false, false);
    HideDrawingCanvas().Then(*this, [this] {
      _parts.Drawing->ClearDrawing();
      _parts.Drawing->ToggleButton(DrawingIcons::IconType::New, true);
    });
  });
}

// The options outlive the scene, which a reload can close in the middle of a drawing.
void SceneCore::OnDestroy() {
  auto* options = Find<DialogueOptions>();
  if (options) options->Object().SetLocalPosition(OPTIONS_AT_REST);
}

void SceneCore::SetDrawingName(const std::string& drawingName) {
  _parts.Drawing->SetDrawingName(drawingName);
}

void SceneCore::ShowDrawingCanvas() {
  DrawingManager& drawing = *_parts.Drawing;
  _drawing = true;
  drawing.ToggleDrawingCamera(true);
  drawing.ClearDrawing();
  drawing.DecideNextPalette();
  drawing.FloodFillBackground().Then(*this, [this] {
    if (!_drawing) return;
    _parts.View->MoveCanvas(ScreenPosition::Right);
    ToggleDrawingTools(true);
  });
  _optionsReturn.Stop();
  if (OnPhone()) Options().SetLocalPosition(OPTIONS_WHILE_DRAWING);
}

Promise<> SceneCore::SaveCurrentDrawing() {
  _drawing = false;
  if (_parts.Brain) _parts.Brain->CompleteAndClearAction(_parts.Brain->CurrentAction());
  const Promise<> saved = _parts.Drawing->SaveCurrentDrawing();
  ToggleDrawingTools(false);
  _parts.Drawing->MoveCanvasY(0, 0.8f);
  // The bird's thanks come while the paper slides away, and its options wait until it has gone.
  _optionsReturn = After(*this, OPTIONS_RETURN_AFTER_SAVE, [] {
    if (OnPhone()) Options().SetLocalPosition(OPTIONS_AT_REST);
  });
  return saved;
}

Promise<> SceneCore::HideDrawingCanvas() {
  _drawing = false;
  ToggleDrawingTools(false);
  co_await _parts.View->MoveCanvas(ScreenPosition::Default);
  _parts.Drawing->MoveCanvasY(_parts.Drawing->CanvasStartPos().y, 0.01f);
  _parts.Drawing->ToggleDrawingCamera(false);
  // A drawing put away unsaved has no return planned for the options.
  if (!_optionsReturn.Running()) Options().SetLocalPosition(OPTIONS_AT_REST);
}

void SceneCore::ToggleDrawingTools(bool on) {
  _parts.Drawing->ToggleColourPalette(on);
  _parts.Drawing->ToggleDrawingInputs(on);
}

void SceneCore::ShowDrawingButtons(bool create, bool finish) {
  _parts.Drawing->ToggleButton(DrawingIcons::IconType::New, create);
  _parts.Drawing->ToggleButton(DrawingIcons::IconType::Cancel, finish);
  _parts.Drawing->ToggleButton(DrawingIcons::IconType::Done, finish);
}

}  // namespace perch
