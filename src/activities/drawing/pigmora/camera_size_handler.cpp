/*
 * Works out how much of the canvas a camera shows and where it may stand. Setup copies the clip
 * planes and position of the canvas's own camera, so the canvas needs a page before Init. Zooming
 * is clamped at once, whereas straying is only noted by CheckBounds and then corrected over
 * several calls of Update.
 */
#include "activities/drawing/pigmora/camera_size_handler.h"

#include "activities/drawing/pigmora/canvas_controller.h"
#include "engine/render/camera.h"

namespace perch::pigmora {

void CameraSizeHandler::Init(Camera& camera, CanvasController& canvas) {
  _camera = camera;
  _canvas = canvas;
  SetupCameraParameters();
}

void CameraSizeHandler::SetupCameraParameters() {
  // Indexed by CameraOrientation, so the order must match that enum.
  constexpr float TURNS[] = {0, 180, 90, -90};
  const Camera& model = _canvas->CanvasCamera().GetCamera();
  _camera->Orthographic = true;
  _camera->NearClip = model.NearClip;
  _camera->FarClip = model.FarClip;
  _camera->TargetTexture = nullptr;
  _camera->FixedAspect.reset();
  _camera->Clears = false;
  _camera->BackgroundColor = BackgroundColor;
  _camera->Object()
      .SetPosition(model.Object().Position())
      .SetEulerAngles({0, 0, TURNS[static_cast<int>(Orientation)]});
  SetupCameraViewPort();
}

void CameraSizeHandler::SetupCameraViewPort() {
  // Starting again from the full rectangle keeps the insets from adding up when this is called
  // repeatedly.
  _camera->ViewportRect = ViewPortRect;
  const Rect pixels = _camera->PixelRect();
  _camera->SetPixelRect({pixels.Min + Vec2(ViewPortOffset.left, ViewPortOffset.bottom),
                         pixels.Max - Vec2(ViewPortOffset.right, ViewPortOffset.top)});
  // The fit depends on the rectangle's shape, so it comes last.
  _camera->OrthographicSize = FittedSize();
}

float CameraSizeHandler::FittedSize() const {
  const Vec2 size = _canvas->Size();
  const float aspect = _camera->Aspect();
  // A camera turned by 90 degrees has its height along the canvas's width. Otherwise a narrow view
  // is fitted by width: a canvas 1000 wide at aspect 0.5 needs a height of 2000, so the size is
  // 1000.
  const float height = IsVertical() ? size.x : aspect > 1 ? size.y : size.x / aspect;
  return height / 2 + CAMERA_MARGIN;
}

void CameraSizeHandler::SetCameraNewOrthoSize(float size) {
  const float fitted = FittedSize();
  // At 300 percent a fitted size of 600 may shrink to 200. Percentages below 100 count as 100,
  // which keeps the lower bound from passing the upper.
  const float closest = fitted / std::max(1.0f, _canvas->Tuning().camMaxZoomInPercent / 100);
  _camera->OrthographicSize = std::clamp(size, closest, fitted);
}

void CameraSizeHandler::CheckBounds() {
  Vec2 view = _camera->ViewSize();
  if (IsVertical()) std::swap(view.x, view.y);
  // Along a side where the view is larger than the canvas, it belongs in the middle.
  const Vec2 play = glm::max((_canvas->Size() - view) / 2.0f + CanvasMargin, 0.0f);
  const Vec3 position = _camera->Object().Position();
  const Vec2 away = position - _canvas->Object().Position();
  // With play 100, a camera 120 away gets -20, and one within 100 gets 0, which also drops a
  // running move.
  const Vec2 back = glm::clamp(away, -play, play) - away;
  _move = back == Vec2(0) ? std::nullopt : std::optional(Move{position, {back, 0}});
}

void CameraSizeHandler::Update() {
  if (!_move) return;
  _move->time += Time::UnscaledDelta();
  const float progress = MovementTime > 0 ? Clamp01(_move->time / MovementTime) : 1;
  const Vec3 goal = _move->start + _move->by * Evaluate(MovementType, progress);
  const Vec3 position =
      MoveTowards(_camera->Object().Position(), goal, MaxSpeed * Time::UnscaledDelta());
  _camera->Object().SetPosition(position);
  // MaxSpeed can leave the camera behind its goal when the time is up, so the move goes on until
  // it arrives.
  if (progress == 1 && glm::distance(position, goal) < 0.01f) _move.reset();
}

}  // namespace perch::pigmora
