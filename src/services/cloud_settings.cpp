/*
 * Sets or fades a material's three colours from one table of property names and members, so both
 * ways cover the same properties.
 */
#include "services/cloud_settings.h"

namespace perch {
namespace {

constexpr std::pair<const char*, Color CloudSettings::*> PROPERTIES[] = {
    {"_GradientTopColor", &CloudSettings::TopColour},
    {"_GradientBottomColor", &CloudSettings::BottomColour},
    {"_GrainColor", &CloudSettings::GrainColour}};

}  // namespace

void CloudSettings::Apply(Material& material) const {
  for (const auto& [name, colour] : PROPERTIES) material.SetColor(name, this->*colour);
}

// The tweens belong to the owner: Clouds passes itself, and its KillCloudTweens stops them along
// with its own fades.
void CloudSettings::FadeTo(const Owner& owner, Material& material, float seconds) const {
  for (const auto& [name, colour] : PROPERTIES) {
    material.TweenColor(owner, name, this->*colour, seconds).SetEase(Ease::InOutExpo);
  }
}

}  // namespace perch
