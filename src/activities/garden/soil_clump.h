#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace perch {

// The ball of soil round a shrub's roots, which sheds crumbs as it travels. They are drawn as its
// own sprite is.
class SoilClump : public Component {
public:
  struct Settings {
    // The sprites of the crumbs.
    std::vector<std::string> soilCrumbs;
    // How far it must travel for each crumb.
    float minSpeed = 0.3f;
    float fallDistance = 1.1f;
    // The seconds that a crumb falls for.
    float fallSpeed = 0.7f;
    float minTimeBetween = 0.09f;
  };

  explicit SoilClump(Settings settings) : _settings(std::move(settings)) {}

private:
  void Start() override { _lastPosition = Object().Position(); }
  void Update() override;
  void DropCrumb();

  Settings _settings;
  double _lastCrumb = 0;
  float _distance = 0;
  Vec3 _lastPosition{0};
};

}  // namespace perch
