#include "activities/garden/plant_placer.h"

#include "engine/scene/spline.h"

namespace perch {

void PlantPlacer::ComputePoints() {
  for (int i = 0; i < NUM_POINTS; ++i) _points[i] = GetPointAtPosition(i / float{NUM_POINTS});
}

Vec3 PlantPlacer::GetPointAtPosition(float t) const { return _spline.GetPoint(t); }

int PlantPlacer::ClosestIndex(Vec3 position) const {
  const auto distance = [position](Vec3 point) { return glm::length(Vec2(point - position)); };
  return static_cast<int>(std::ranges::min_element(_points, {}, distance) - _points.begin());
}

Vec2 PlantPlacer::GetRotationAtPoint(Vec3 position) const {
  const int i = ClosestIndex(position);
  const Vec3 before = i > 0 ? _points[i - 1] : _points[i] - Vec3(1, 0, 0);
  const Vec3 after = i + 1 < NUM_POINTS ? _points[i + 1] : _points[i] + Vec3(1, 0, 0);
  // Plants reach for the light, so they lean only half as far as the ground does.
  return {(before.y - after.y) / 2, after.x - before.x};
}

}  // namespace perch
