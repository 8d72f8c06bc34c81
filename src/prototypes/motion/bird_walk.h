#pragma once

#include <array>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace perch {

// The first try at walking: a stiff test bird that waddles to the next of its waypoints whenever
// the space bar is pressed, while its legs swing after its feet.
class BirdWalk : public Component {
public:
  // The curves run over the progress of one stretch, from 0 to 1.
  struct Settings {
    float speed = 1.2f;
    float bodyRotation = 9;  // Degrees.
    float headRotation = -7;
    float footAttachSpeed = 1;  // Radians a second.
    Curve speedCurve{{0, 0.7f}, {0.5f, 1.2f}, {1, 0.7f}};
    Curve movementCurve{{0, 0}, {1, 1}};
    Curve bodyRotationCurve{{0, 0}, {0.2f, 1}, {0.5f, -1}, {0.8f, 0.6f}, {1, 0}};
    Curve headRotationCurve{{0, 0}, {0.3f, 1}, {0.6f, -1}, {1, 0}};
  };
  // A leg points along its own +z.
  struct Leg {
    Ref<SceneObject> leg;
    Ref<SceneObject> foot;
  };
  // The bird begins on the first waypoint. The pivots rest unturned in the world.
  struct Parts {
    std::vector<Vec3> waypoints;
    Ref<SceneObject> bird;
    Ref<SceneObject> bodyPivot;
    Ref<SceneObject> headPivot;
    std::array<Leg, 2> legs;
  };

  BirdWalk(Settings settings, Parts parts)
      : _settings(std::move(settings)), _parts(std::move(parts)) {}

  // Ignored while the bird is on its way.
  void WalkOn();

private:
  void Update() override;
  void TurnTowardsFoot(const Leg& leg) const;
  void Travel();

  Settings _settings;
  Parts _parts;
  size_t _lastWaypoint = 0;
  size_t _currentWaypoint = 0;
  bool _travelling = false;
  float _progress = 0;
};

}  // namespace perch
