#pragma once

#include <array>

#include "engine/scene/component.h"

namespace perch {

class Spline;

// One hill: the line along which shrubs are carried and planted, as a row of samples from left to
// right. Nearness is measured in the hill's own plane.
class PlantPlacer : public Component {
public:
  static constexpr int NUM_POINTS = 100;

  explicit PlantPlacer(const Spline& spline) : _spline(spline) {}

  void ComputePoints();
  Vec3 GetPointAtPosition(float t) const;
  Vec3 GetClosestPoint(Vec3 position) const { return _points[ClosestIndex(position)]; }
  // The direction out of the ground there, of any length.
  Vec2 GetRotationAtPoint(Vec3 position) const;

private:
  void Awake() override { ComputePoints(); }
  int ClosestIndex(Vec3 position) const;

  const Spline& _spline;
  std::array<Vec3, NUM_POINTS> _points;
};

}  // namespace perch
