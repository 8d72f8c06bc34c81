#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace perch {

// The point between p1 (t = 0) and p2 (t = 1) of a uniform Catmull-Rom curve.
template <class T>
T CatmullRom(const T& p0, const T& p1, const T& p2, const T& p3, float t) {
  return 0.5f * (2.0f * p1 + t * (p2 - p0) + t * t * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) +
                 t * t * t * (3.0f * (p1 - p2) + p3 - p0));
}

// A Catmull-Rom curve through waypoints, travelled at an even speed.
class Path {
public:
  Path() = default;
  // Each segment's length is measured in `resolution` straight pieces. Needs at least one point.
  Path(std::vector<Vec3> waypoints, int resolution);

  // The point after the given fraction of the whole length.
  Vec3 At(float fraction) const;

private:
  Vec3 AtParameter(float segments) const;

  std::vector<Vec3> _points;
  std::vector<float> _lengths;  // From the start to each sample.
  int _resolution = 1;
};

}  // namespace perch
