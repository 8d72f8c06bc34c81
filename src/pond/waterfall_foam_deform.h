#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

// Churns the foam at the waterfall's foot: each group of bones rides a wave of its own.
class WaterfallFoamDeform : public Component {
public:
  // Every vector holds a value for each axis.
  struct WaveStats {
    std::vector<Ref<SceneObject>> bones;
    Vec3 offset{0};
    Vec3 magnitude{0};
    Vec3 frequency{1};
    Vec3 startPos{0};
  };

  explicit WaterfallFoamDeform(std::vector<WaveStats> waves) : _waves(std::move(waves)) {}

  // Centres each wave on the place where its first bone is now.
  void SetupStats();

private:
  void Update() override;

  std::vector<WaveStats> _waves;
};

}  // namespace perch
