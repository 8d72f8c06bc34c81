#pragma once

#include "engine/render/material.h"

namespace perch {

// The colours of a "Cloud" material.
struct CloudSettings {
  Color TopColour{1};
  Color BottomColour{1};
  Color GrainColour{1};

  void Apply(Material& material) const;
  void FadeTo(const Owner& owner, Material& material, float seconds) const;
};

}  // namespace perch
