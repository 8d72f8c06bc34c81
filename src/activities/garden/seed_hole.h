#pragma once

#include <string>

#include "engine/async/ref.h"
#include "engine/math/math.h"
#include "engine/render/forward.h"

namespace perch {

// A place on a hill for one plant. Its graphic shows only while there is something to plant.
struct SeedHole {
  // Saved with the shrub that is planted here.
  std::string HoleId;
  // 0 is the front hill.
  int Hill = 0;
  bool Occupied = false;
  // Its object's first child is the solid shape that flashes.
  Ref<SpriteRenderer> Graphic;
  Vec3 PlantedOffset{0};
  // Scales the plants that grow here.
  float ScaleOffset = 1;

  Vec3 GetPlantedPos() const;
  void FadeIn() const { FadeTo(1, 0.2f); }
  void FadeOut() const { FadeTo(0, 0.2f); }
  void FadeTo(float alpha, float seconds) const;
  void SetState(bool on) const;
  void PlantedFlash() const;
};

}  // namespace perch
