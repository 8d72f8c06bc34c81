#pragma once

#include "engine/render/camera.h"

namespace perch {

// Keeps its object facing the same way as the main camera, so a flat picture is seen square on.
class CameraFacing : public Component {
  void LateUpdate() override {
    if (const Camera* camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
  }
};

}  // namespace perch
