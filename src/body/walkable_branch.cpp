/*
 * Samples the curve at even steps of its parameter, then answers nearest-point queries from those
 * samples.
 */
#include "body/walkable_branch.h"

namespace perch {

void WalkableBranch::ComputePoints() {
  if (_numPoints == 0) return;
  _points.resize(_numPoints);
  for (int i = 0; i < _numPoints; ++i) {
    // With 100 points the last sample is at 0.99, not at 1.
    _points[i] = GetPositionAlongBranch(static_cast<float>(i) / static_cast<float>(_numPoints));
  }
}

Vec3 WalkableBranch::GetClosestPoint(Vec3 position, int offset) const {
  if (_points.empty()) {
    Log::Warning("Points not initialised on branch {}!", Object().Name);
    return position;
  }
  const auto nearest =
      std::ranges::min_element(_points, {}, [&](Vec3 p) { return glm::distance(p, position); });
  const int index = static_cast<int>(nearest - _points.begin()) + offset;
  // An offset past either end stops at the end sample: 98 + 5 gives 99.
  return _points[std::clamp(index, 0, _numPoints - 1)];
}

}  // namespace perch
