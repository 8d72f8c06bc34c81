#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

// A chain of cubic Bézier segments in its object's space: 3k + 1 control points for k segments.
// The parameter runs from 0 to 1, with an equal share for each segment.
class Spline : public Component {
public:
  explicit Spline(std::vector<Vec3> points);

  // In the world.
  Vec3 GetPoint(float t) const { return Object().TransformPoint(GetLocalPoint(t)); }
  Vec3 GetDirection(float t) const;
  Vec3 GetLocalPoint(float t) const;

private:
  std::vector<Vec3> _points;
};

}  // namespace perch
