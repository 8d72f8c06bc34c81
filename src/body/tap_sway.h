#pragma once

#include <map>

#include "engine/scene/component.h"

namespace perch {

class Collider;

// A leaf or plant that sways gently, bends while a finger is on it, and springs back with a heavy
// sway that calms down. LeavesTapper tells it of the fingers. Every vector holds a value for each
// axis of its resting orientation; rotations are in degrees.
class TapSway : public Component {
public:
  // What a finger must move, in pixels, and wait, in seconds, to count as a new touch.
  static constexpr float MIN_MOVEMENT = 1;
  static constexpr float MIN_TIME = 0.1f;

  // The defaults suit a small leaf that turns about its stalk.
  struct Settings {
    Vec3 minRelaxRotation{0, 0, -3.5f};
    Vec3 maxRelaxRotation{0, 0, 3.5f};
    Vec3 minHeavyRotation{0, 0, -20};
    Vec3 maxHeavyRotation{0, 0, 20};
    Vec3 touchingRotation{0, 0, 24};
    Vec3 minFrequency{1.1f};
    Vec3 maxFrequency{11};
    Vec3 minMagnitude{1};
    Vec3 maxMagnitude{1};
    float touchSmoothing = 16;
    float relaxSmoothing = 1.6f;
    float smoothing = 9;
    float relaxCooldownFreeze = 0.9f;
    // The wave's phase, in seconds.
    float offset = 1;
  };

  explicit TapSway(const Settings& settings) : _settings(settings) {}

  void InitCollider();
  Collider* GetCollider() const { return _collider.Get(); }
  // Takes its present orientation as the one to rest in.
  void SetStartRotation();

  // A finger that is on it already keeps the place and time at which it arrived.
  void RegisterHit(int finger, Vec2 screenPoint);
  void RemoveRegisteredHit(int finger) { _hits.erase(finger); }
  bool Touched() const { return !_hits.empty(); }
  bool TouchAllowed(int finger, Vec2 screenPoint) const;
  // Set with no finger on it, it springs as if it had just been let go.
  void SetHit(bool hit) { _wasTouched = hit; }

  bool Paused = false;
  // Raised each time that a finger arrives, with its place on the screen.
  Event<TapSway&, Vec2> EventTapped;

private:
  // Where and when a finger arrived.
  struct HitInfo {
    Vec2 HitPos{0};
    double HitTime = 0;
  };

  void Awake() override;
  void Update() override;
  void Sway();
  void TurnTowards(Vec3 degrees, float smoothing);

  Settings _settings;
  Ref<Collider> _collider;
  Quat _startRotation{1, 0, 0, 0};
  // The start rotation turned about x and then y by these degrees.
  Quat _tilt{1, 0, 0, 0};
  Vec2 _tiltDegrees{0};
  bool _tiltKnown = false;
  Vec3 _frequency{0};
  Vec3 _magnitude{0};
  Vec3 _minRotation{0};
  Vec3 _maxRotation{0};
  std::map<int, HitInfo> _hits;
  bool _wasTouched = false;
  float _cooldownLeft = 0;
};

}  // namespace perch
