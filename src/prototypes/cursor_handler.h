#pragma once

#include "engine/scene/component.h"

namespace perch {

// Puts its object's drawing in the place of the system's cursor. A game that is played by touch has
// no use for that, so it removes itself unless it is told to stay.
class CursorHandler : public Component {
public:
  static constexpr float HIDE_AGAIN_TIME = 5;

  struct Settings {
    float zPosition = 3;  // In front of the camera.
    bool stay = false;
  };

  explicit CursorHandler(Settings settings) : _settings(settings) {}

private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  Settings _settings;
  float _timer = 0;
};

}  // namespace perch
