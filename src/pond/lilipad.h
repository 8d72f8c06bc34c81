#pragma once

#include <deque>
#include <optional>

#include "engine/scene/component.h"

namespace perch {

class Rigidbody;
class WaterRipples;

// A lily pad that is spun by hand. Its top, the child with a rigid body, follows a finger that
// circles it, and spins on when it is let go.
class Lilipad : public Component {
public:
  struct Settings {
    float startRippleScale = 0.25f;
    float endRippleScale = 0.4f;
    // Over how many steps the speed of a throw is averaged.
    size_t angularVelocityBuffer = 5;
  };
  Lilipad(Settings settings, WaterRipples& ripples);

private:
  void Awake() override;
  void Update() override;
  void Grab(int finger, Vec2 screenPoint);
  void Drag(Vec2 screenPoint);
  void Release();
  // The angle round the pad's axis of the point of its top that shows there.
  std::optional<float> AngleAt(Vec2 screenPoint) const;
  float Yaw() const;

  Settings _settings;
  Ref<WaterRipples> _ripples;
  Ref<Rigidbody> _rigidbody;
  std::optional<int> _finger;
  float _startAngle = 0;
  float _preTouchAngle = 0;
  std::deque<float> _angularVelocities;  // Radians a second.
};

}  // namespace perch
