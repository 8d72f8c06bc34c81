#pragma once

#include "engine/render/particle_system.h"

namespace perch {

// Falling snow.
class Snow : public Component {
public:
  // In flakes a second.
  static constexpr float MIN_SNOWFALL = 10;
  static constexpr float MAX_SNOWFALL = 150;

  explicit Snow(ParticleSystem& snow) : _snow(snow) {}

  void Play() { _snow->Play(); }
  void Stop() { _snow->Stop(); }
  // From 0 to 1.
  void SetSnowmount(float amount) {
    _snow->SetEmissionRate(Lerp(MIN_SNOWFALL, MAX_SNOWFALL, amount));
  }

private:
  Ref<ParticleSystem> _snow;
};

}  // namespace perch
