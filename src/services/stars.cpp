#include "services/stars.h"

#include "engine/render/material.h"

namespace perch {

void Stars::Play() {
  for (const auto& system : _particleSystems) {
    system->Object().SetActive(true);
    system->Play();
    FadeTo(*system, 1);
  }
}

void Stars::Stop() {
  for (const auto& system : _particleSystems) {
    system->Stop();
    FadeTo(*system, 0);
  }
}

void Stars::FadeTo(ParticleSystem& system, float alpha) {
  Material& material = *system.SharedMaterial();
  tween::Kill(material);
  material.TweenAlpha(*this, "_TintColor", alpha, 5).SetEase(Ease::InOutQuad);
}

}  // namespace perch
