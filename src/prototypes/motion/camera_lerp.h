#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

// Glides its object, which carries the camera, to a place as the scene starts.
class CameraLerp : public Component {
public:
  struct Settings {
    Vec3 endPos;          // Local.
    float zoomSpeed = 3;  // Seconds.
  };

  explicit CameraLerp(Settings settings) : _settings(settings) {}

private:
  void Start() override {
    tween::LocalMove(*this, Object(), _settings.endPos, _settings.zoomSpeed)
        .SetEase(Ease::InOutQuad);
  }

  Settings _settings;
};

}  // namespace perch
