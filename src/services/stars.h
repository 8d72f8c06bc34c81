#pragma once

#include <vector>

#include "engine/render/particle_system.h"

namespace perch {

// The stars, which come out and go in slowly.
class Stars : public Component {
public:
  struct ParticleData {
    Ref<ParticleSystem> system;
    MaterialPtr material;  // The system's; the alpha of its "_TintColor" is their brightness.
  };
  explicit Stars(std::vector<ParticleData> systems) : _particleSystems(std::move(systems)) {}

  void Play();
  void Stop();

private:
  void FadeTo(Material& material, float alpha);

  std::vector<ParticleData> _particleSystems;
};

}  // namespace perch
