/*
 * Eases progress by splitting a TweenType into a family and a kind with arithmetic, then asking
 * the engine's Ease for the curve. OutIn is put together here from two halves.
 */
#include "activities/drawing/pigmora/tween_type.h"

#include "engine/tween/ease.h"

namespace perch::pigmora {

float Evaluate(TweenType type, float t) {
  constexpr Ease FAMILIES[] = {Ease::InQuad, Ease::InCubic, Ease::InQuart, Ease::InQuint,
                               Ease::InSine, Ease::InExpo,  Ease::InCirc,  Ease::InElastic,
                               Ease::InBack, Ease::InBounce};
  enum { In, Out, InOut, OutIn, KINDS };
  if (type == TweenType::Linear) return t;
  const int number = static_cast<int>(type) - 1;
  const auto ease = [&](int kind, float at) {
    // InOutCubic is 7, so number is 6: 6 / 4 picks InCubic and 6 % 4 adds 2. This needs Ease to
    // list In, Out and InOut side by side.
    return perch::Evaluate(static_cast<Ease>(static_cast<int>(FAMILIES[number / KINDS]) + kind),
                           at);
  };
  if (number % KINDS != OutIn) return ease(number % KINDS, t);
  return t < 0.5f ? ease(Out, 2 * t) / 2 : 0.5f + ease(In, 2 * t - 1) / 2;
}

}  // namespace perch::pigmora
