#pragma once

#include <vector>

#include "engine/scene/spline.h"

namespace perch {

// A perch that the bird can walk on: a curve, and the samples of it that the feet lock onto. The
// samples are world positions, so a branch that has moved must be recomputed before it is used.
class WalkableBranch : public Component {
public:
  explicit WalkableBranch(Spline& spline, int numPoints = 100)
      : _spline(spline), _numPoints(numPoints) {}

  void ComputePoints();
  void InitBranch() { ComputePoints(); }
  void Recompute() { ComputePoints(); }

  Vec3 GetPositionAlongBranch(float position) const { return _spline->GetPoint(position); }
  // The sample that lies `offset` samples on from the one nearest to the position.
  Vec3 GetClosestPoint(Vec3 position, int offset) const;

private:
  Ref<Spline> _spline;
  int _numPoints;
  std::vector<Vec3> _points;
};

}  // namespace perch
