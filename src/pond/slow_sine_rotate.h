#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace perch {

// Rocks its object for ever, between two Euler offsets from the way that it first stood.
class SlowSineRotate : public Component {
public:
  struct Settings {
    Ease ease = Ease::InOutSine;
    // Seconds for each way.
    float moveSpeed = 2;
    Vec3 offset1{0};
    Vec3 offset2{0};
  };

  SlowSineRotate() = default;
  explicit SlowSineRotate(const Settings& settings) : _settings(settings) {}

  void Init(float moveSpeed, Vec3 offset1, Vec3 offset2, Ease ease);
  // Stops it where it is.
  void Kill();
  // Turns the object back to the way that it first stood.
  void Reset();

  // Seconds before the first swing. It is read at the end of the first frame.
  float Delay = 0;

private:
  void OnEnable() override { Rock(); }
  Routine Rock();

  Settings _settings;
  std::optional<Vec3> _startRot;
};

}  // namespace perch
