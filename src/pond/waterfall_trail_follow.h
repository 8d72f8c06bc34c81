#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

class ParticleSystem;
class Theremin;

// Keeps its object, and the spray that comes from it, at the finger that plays the waterfall.
class WaterfallTrailFollow : public Component {
public:
  struct Settings {
    float followSmoothing = 22;
  };
  WaterfallTrailFollow(Settings settings, Theremin& theremin);

private:
  void Awake() override;
  void Update() override;
  Routine GoHome();

  Settings _settings;
  Ref<Theremin> _theremin;
  std::vector<ParticleSystem*> _particles;
  bool _following = false;
  Vec3 _startPos{0};
};

}  // namespace perch
