#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace perch {

class WaterRipples;

// A bead of light that skips across the pond. Each hop is flatter and shorter than the last, and it
// dies when they have grown too flat or there is nothing left to land on.
class BouncingMusicDot : public Component {
public:
  struct Settings {
    Color lotusColour = Rgb(0xffb3c4);
    Vec2 bounceAngleRange{62, 74};
    // A hop covers half of this.
    Vec2 hopDistanceRange{1.1f, 1.7f};
    float gravity = 10;
    float gravityFalloff = 0.94f;
    float angleFalloff = 0.84f;
    float bounceCutoff = 28;
  };
  // Where a dot was dropped, which decides its notes.
  struct Origin {
    float StartPitch = 0;  // From 0 at the pond's left edge to 1 at its right.
    bool OnLotus = false;
    int LotusIndex = 0;
  };

  BouncingMusicDot(Settings settings, WaterRipples& ripples);

  // Resolves when the dot has died. The heading is over the world's x and z; without one it takes
  // any.
  Promise<> StartBouncing(Origin origin, std::optional<Vec2> heading);

  // Raised at the start and at every landing, with the number of hops so far.
  Event<int, const Origin&> EventTouchedSurface;

private:
  Routine Hop(Vec3 target, float degrees, float gravity);

  Settings _settings;
  Ref<WaterRipples> _ripples;
};

}  // namespace perch
