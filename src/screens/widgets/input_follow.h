#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace perch {

// Moves one object after each finger, to the mean of the places where the finger has lately been.
class InputFollow : public Component {
public:
  struct Settings {
    // One more than the number of steps that are averaged.
    size_t smoothing = 10;
    // How far in front of the camera the followers stay.
    float zLocked = 5;
  };

  // The followers are in the order of the fingers' ids.
  InputFollow(Settings settings, std::vector<Ref<SceneObject>> followers)
      : _settings(settings), _followers(std::move(followers)), _smoothings(_followers.size()) {}

private:
  void Update() override;

  Settings _settings;
  std::vector<Ref<SceneObject>> _followers;
  std::vector<std::deque<Vec3>> _smoothings;
};

}  // namespace perch
