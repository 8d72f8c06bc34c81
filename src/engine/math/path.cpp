/*
 * Measures a curve once, when it is built, so that At can turn a share of its length into a
 * position. The constructor fills _lengths from AtParameter's samples, and At searches that table
 * and calls AtParameter again.
 */
#include "engine/math/path.h"

namespace perch {

Path::Path(std::vector<Vec3> waypoints, int resolution)
    : _points(std::move(waypoints)), _lengths{0}, _resolution(std::max(resolution, 1)) {
  // Only repeats in a row go, so a path may still return to its start.
  _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
  Vec3 previous = _points.front();
  const size_t samples = (_points.size() - 1) * _resolution;
  for (size_t i = 1; i <= samples; ++i) {
    const Vec3 point = AtParameter(static_cast<float>(i) / _resolution);
    _lengths.push_back(_lengths.back() + glm::distance(previous, point));
    previous = point;
  }
}

Vec3 Path::At(float fraction) const {
  if (fraction <= 0) return _points.front();
  const float distance = fraction * _lengths.back();
  const auto next = std::ranges::upper_bound(_lengths, distance);
  if (next == _lengths.end()) return _points.back();
  // With lengths 0, 1, 2, 4, 6 and resolution 2, fraction 0.5 is distance 3: sample 2.5, so 1.25
  // segments.
  const float sample = (next - _lengths.begin() - 1) + InverseLerp(*(next - 1), *next, distance);
  return AtParameter(sample / _resolution);
}

Vec3 Path::AtParameter(float segments) const {
  const int last = static_cast<int>(_points.size()) - 1;
  // The path's very end stays in the last segment, with t = 1. This needs two points; with one, no
  // caller gets here.
  const int i = std::min(static_cast<int>(segments), last - 1);
  // Beyond its ends the path goes straight on.
  const Vec3 before = i > 0 ? _points[i - 1] : 2.0f * _points[0] - _points[1];
  const Vec3 after = i + 1 < last ? _points[i + 2] : 2.0f * _points[last] - _points[i];
  return CatmullRom(before, _points[i], _points[i + 1], after, segments - i);
}

}  // namespace perch
