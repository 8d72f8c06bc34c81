#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace perch {

// A holder of the camera that moves between the local position where it woke and one other, to lean
// in on the bird or the egg. A new move takes over from wherever the last one has got to.
class CameraMove : public Component {
public:
  struct Settings {
    Vec3 targetPos{0};
    // Each in seconds.
    float moveSpeedSlow = 12;
    float moveSpeed = 6;
    float moveSpeedFast = 2.5f;
    float moveSpeedExtraFast = 1;
  };

  explicit CameraMove(Settings settings) : _settings(settings) {}

  void SetPosition(bool atTarget);
  void Move(bool toTarget, bool fast);
  // Both go back to where the holder woke.
  void MoveSlowDefault();
  void MoveExtraFast();

private:
  void Awake() override { _defaultPos = Object().LocalPosition(); }
  void MoveTo(Vec3 position, float seconds, Ease ease);

  Settings _settings;
  Vec3 _defaultPos{0};
};

}  // namespace perch
