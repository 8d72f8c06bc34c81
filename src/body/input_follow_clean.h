#pragma once

#include <deque>
#include <map>

#include "engine/scene/component.h"

namespace perch {

class Camera;
class Theremin;
struct Touch;

// Draws a fading trail behind every finger, along a smoothed path. It draws none while the
// waterfall is being played, since the waterfall has a trail of its own.
class InputFollowClean : public Component {
public:
  struct Settings {
    // Adds a TrailRenderer.
    Template follower;
    // One more than the number of positions that are averaged.
    size_t smoothing = 10;
    // The trails' distance from the camera.
    float zLocked = 4;
  };

  explicit InputFollowClean(Settings settings) : _settings(std::move(settings)) {}

  // Lets go of every trail, and draws none until it is unpaused.
  void Pause() { _paused = true; }
  void Unpause() { _paused = false; }

private:
  struct Follower {
    Ref<SceneObject> object;
    std::deque<Vec3> recent;
  };

  void Awake() override;
  void Update() override;
  bool WaterfallIsPlayed() const;
  void Follow(const Touch& touch);

  Settings _settings;
  Ref<Camera> _camera;
  Ref<Theremin> _waterfall;
  std::map<int, Follower> _followers;
  bool _paused = false;
};

}  // namespace perch
