/*
 * Draws the stamps waiting in the command buffer into the canvas's picture, then empties the
 * buffer so that none is printed twice. A requested clear comes after the drawing, so it removes
 * those stamps too.
 */
#include "activities/drawing/pigmora/canvas_camera_controller.h"

#include <utility>

#include "activities/drawing/pigmora/canvas_controller.h"
#include "engine/render/camera.h"

namespace perch::pigmora {

void CanvasCameraController::Init(CanvasController& canvas) {
  _canvas = canvas;
  // The camera and its buffer are joined once; later calls only fit the size and target.
  if (!_camera) {
    _camera = Object().Add<Camera>({.orthographic = true, .cullingMask = 0, .clear = false});
    _camera->SetEnabled(false);
    _camera->AddCommandBuffer(_commandBuffer);
    Log::Info("HEIGHT  {}", canvas.Size().y);
  }
  _camera->OrthographicSize = canvas.Size().y / 2;
  _camera->FixedAspect = canvas.Size().x / canvas.Size().y;
  _camera->TargetTexture = canvas.Picture();
}

void CanvasCameraController::RequestClear(std::function<void()> onClearDone) {
  _clearRequested = true;
  _onClearDone = std::move(onClearDone);
}

void CanvasCameraController::Print() {
  if (!_canvas) return;
  if (!_commandBuffer->IsEmpty()) {
    _canvas->Restore();
    _camera->Render();
    _commandBuffer->Clear();
  }
  if (!std::exchange(_clearRequested, false)) return;
  _canvas->Wipe();
  // The callback is taken out before it runs, so it can request another clear without losing it.
  if (const auto done = std::exchange(_onClearDone, nullptr)) done();
}

}  // namespace perch::pigmora
