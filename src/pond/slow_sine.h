#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace perch {

// Moves its object back and forth for ever, between two offsets from where it first stood.
class SlowSine : public Component {
public:
  struct Settings {
    Ease ease = Ease::InOutSine;
    // Seconds for each way.
    float moveSpeed = 2;
    Vec3 offset1{0};
    Vec3 offset2{0};
  };

  explicit SlowSine(const Settings& settings) : _settings(settings) {}

private:
  void OnEnable() override { Move(); }
  Routine Move();

  Settings _settings;
  std::optional<Vec3> _startPos;
};

}  // namespace perch
