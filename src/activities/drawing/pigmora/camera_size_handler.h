#pragma once

#include <optional>

#include "activities/drawing/pigmora/tween_type.h"
#include "engine/async/ref.h"
#include "engine/math/math.h"
#include "engine/render/forward.h"

namespace perch::pigmora {

class CanvasController;

enum class CameraOrientation { Horizontal, Horizontal180, Vertical90, VerticalMinus90 };

// Fits the camera that shows a canvas to it, limits its zoom, and eases it back when it strays.
class CameraSizeHandler {
public:
  static constexpr float CAMERA_MARGIN = 0;

  struct Insets {
    int left = 0, right = 0, top = 0, bottom = 0;
  };

  // Takes both and sets the camera up.
  void Init(Camera& camera, CanvasController& canvas);
  void SetupCameraParameters();
  void SetupCameraViewPort();
  void ResetSize() { SetupCameraViewPort(); }

  void SetCameraNewOrthoSize(float size);
  // Starts a move back if the view has left the canvas and its margin.
  void CheckBounds();
  // Takes a running move one step on.
  void Update();

  CameraOrientation Orientation = CameraOrientation::Horizontal;
  Color BackgroundColor{0.5f, 0.5f, 0.5f, 1};
  Rect ViewPortRect{{0, 0}, {1, 1}};
  // In pixels.
  Insets ViewPortOffset;
  float CanvasMargin = 0;
  float MaxSpeed = 1000;
  float MovementTime = 0.3f;
  TweenType MovementType = TweenType::OutQuad;

private:
  struct Move {
    Vec3 start, by;
    float time = 0;
  };

  bool IsVertical() const { return Orientation >= CameraOrientation::Vertical90; }
  float FittedSize() const;

  Ref<Camera> _camera;
  Ref<CanvasController> _canvas;
  std::optional<Move> _move;
};

}  // namespace perch::pigmora
