#pragma once

#include "engine/scene/scene_object.h"

namespace perch {

class ParticleSystem;

// What flies off the bird, sized for a bird of that scale. Sweat, snores and tears are children of
// its body, from which they take their direction.
struct BirdEffects {
  ParticleSystem& AddSweat(SceneObject& parent) const;
  ParticleSystem& AddSnores(SceneObject& parent) const;
  Template BiteSparkles() const;
  Template TickleSparkles() const;
  Template Down() const;
  Template Tear() const;

  float Scale = 1;
  int SortingOrder = 0;
};

}  // namespace perch
