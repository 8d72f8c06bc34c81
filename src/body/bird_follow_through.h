#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace perch {

// The small motions that give the puppet weight: it breathes, its crest, tail and wing trail behind
// the body and spring back, it sinks as it lands, and its head lifts as its beak opens.
class BirdFollowThrough : public Component {
public:
  // Bones that nothing else moves, but for the lower beak, which is only read.
  struct Parts {
    Ref<SceneObject> body;
    Ref<SceneObject> breath;
    Ref<SceneObject> face;
    Ref<SceneObject> crest;
    Ref<SceneObject> lowCrest;
    Ref<SceneObject> tail;
    Ref<SceneObject> wing;
    Ref<SceneObject> beakBottom;
  };

  explicit BirdFollowThrough(Parts parts) : _parts(std::move(parts)) {}

protected:
  void LateUpdate() override;

private:
  // Chases a target, and overshoots it a little.
  struct Spring {
    float Follow(float target);

    float Stiffness;
    float Damping;
    float Value = 0;
    float Speed = 0;
  };
  // Tells how fast a point is moving, in the bird's own lengths and directions.
  struct Tracker {
    Vec3 Velocity(Vec3 position, const SceneObject& bird);

    std::optional<Vec3> Last;
  };

  Parts _parts;
  Tracker _birdTracker;
  Tracker _headTracker;
  Spring _rise{260, 17};
  Spring _tail{150, 9};
  Spring _crest{210, 8};
  Spring _chatter{170, 20};
};

}  // namespace perch
