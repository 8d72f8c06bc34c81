#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace perch {

namespace pigmora {
class ScreenCameraController;
}

// Keeps a paint canvas's camera within the interface rectangle on this object.
class RectToCanvasPosition : public Component {
public:
  explicit RectToCanvasPosition(Ref<pigmora::ScreenCameraController> controller)
      : _controller(std::move(controller)) {}

private:
  void Update() override;

  Ref<pigmora::ScreenCameraController> _controller;
  std::optional<Vec4> _insets;
};

}  // namespace perch
