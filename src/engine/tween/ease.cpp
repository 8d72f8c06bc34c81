#include "engine/tween/ease.h"

#include "engine/math/math.h"

namespace perch {
namespace {

float BounceIn(float t) {
  // Four arcs of one parabola, each a quarter as high as the one before.
  const float x = 2.75f * (1 - t);
  const auto arc = [x](float centre, float height) { return height - (x - centre) * (x - centre); };
  return std::max({arc(0, 1), arc(1.5f, 0.25f), arc(2.25f, 0.0625f), arc(2.625f, 0.015625f)});
}

// The In form of each family, in the order of the enumeration. The other two follow from it.
constexpr float (*FAMILIES[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f); },
    BounceIn,
};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  if (ease == Ease::InOutFlash) {
    const float half = t < 0.5f ? 0 : 0.5f;
    return half + Evaluate(Ease::InOutQuad, 2 * (t - half)) / 2;
  }
  const int index = static_cast<int>(ease) - 1;
  const auto in = FAMILIES[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace perch
