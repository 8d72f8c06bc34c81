#pragma once

#include <vector>

#include "engine/render/particle_system.h"

namespace perch {

// The stars, which come out and go in slowly. Each system's material carries their brightness in
// the alpha of its "_TintColor".
class Stars : public Component {
public:
  explicit Stars(std::vector<Ref<ParticleSystem>> systems) : _particleSystems(std::move(systems)) {}

  void Play();
  void Stop();

private:
  void FadeTo(ParticleSystem& system, float alpha);

  std::vector<Ref<ParticleSystem>> _particleSystems;
};

}  // namespace perch
