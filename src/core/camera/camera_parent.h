#pragma once

#include "engine/scene/component.h"

namespace perch {

// A scene's anchor for the camera rig, which it takes as its child when the scene wakes.
class CameraParent : public Component {
public:
  struct Settings {
    // Vertical, in a window of 9:16 or wider. A narrower one keeps that width and sees more height.
    float fov = 60;
  };

  CameraParent() = default;
  explicit CameraParent(Settings settings) : _settings(settings) {}

private:
  void Awake() override;

  Settings _settings;
};

}  // namespace perch
