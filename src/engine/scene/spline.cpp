/*
 * Finds points on the chain by the cubic Bézier formula in the object's space, and directions from
 * two such points taken into the world.
 */
#include "engine/scene/spline.h"

#include <stdexcept>

namespace perch {

Spline::Spline(std::vector<Vec3> points) : _points(std::move(points)) {
  if (_points.size() < 4 || _points.size() % 3 != 1) {
    throw std::invalid_argument("A spline needs 3k + 1 control points.");
  }
}

Vec3 Spline::GetLocalPoint(float t) const {
  const size_t segments = _points.size() / 3;
  const float along = Clamp01(t) * static_cast<float>(segments);
  // At t = 1 the cap keeps the end on the last segment: 7 points make 2 segments, so along is 2,
  // segment 1 and s 1, which leaves just p[3].
  const size_t segment = std::min(static_cast<size_t>(along), segments - 1);
  const Vec3* p = &_points[3 * segment];
  const float s = along - static_cast<float>(segment);
  const float r = 1 - s;
  return r * r * r * p[0] + 3 * r * s * (r * p[1] + s * p[2]) + s * s * s * p[3];
}

Vec3 Spline::GetDirection(float t) const {
  // Close to either end GetLocalPoint clamps one of the two points, so the chord there becomes
  // one-sided but keeps its direction.
  constexpr float NEARBY = 0.002f;
  return Normalised(GetPoint(t + NEARBY) - GetPoint(t - NEARBY));
}

}  // namespace perch
