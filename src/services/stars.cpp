/*
 * Starts or stops every star system and fades its material to match, over five seconds.
 */
#include "services/stars.h"

#include "engine/render/material.h"

namespace perch {

void Stars::Play() {
  for (const auto& [system, material] : _particleSystems) {
    system->Object().SetActive(true);
    system->Play();
    FadeTo(*material, 1);
  }
}

void Stars::Stop() {
  for (const auto& [system, material] : _particleSystems) {
    system->Stop();
    FadeTo(*material, 0);
  }
}

void Stars::FadeTo(Material& material, float alpha) {
  // A fade still running would pull the same alpha towards its old goal, as when Stop soon follows
  // Play.
  tween::Kill(material);
  material.TweenAlpha(*this, "_TintColor", alpha, 5).SetEase(Ease::InOutQuad);
}

}  // namespace perch
