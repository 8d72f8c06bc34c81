#pragma once

#include "engine/math/math.h"

namespace perch {

// Where a point lies in a rectangle, from 0 to 1 each way.
inline Vec2 FractionOf(Rect area, Vec2 point) { return (point - area.Min) / area.Size(); }
// The reverse of FractionOf.
inline Vec2 Within(Rect area, Vec2 fraction) { return area.Min + fraction * area.Size(); }
inline Rect Within(Rect area, Rect fractions) {
  return {Within(area, fractions.Min), Within(area, fractions.Max)};
}
inline Rect Intersection(Rect a, Rect b) {
  return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

}  // namespace perch
