#pragma once

#include "engine/math/math.h"

namespace perch {

// Angles in degrees, as seen along the x axis: only the y and z of each point count.
struct MathUtils {
  // The triangle's angle at c.
  static float AngleBetween(Vec3 a, Vec3 b, Vec3 c) {
    return std::abs(AngleBetweenVectors(a, b, c));
  }

  // Positive when b lies counter-clockwise from a.
  static float AngleBetweenVectors(Vec3 a, Vec3 b, Vec3 shared = {}) {
    a -= shared;
    b -= shared;
    return glm::degrees(std::atan2(a.y * b.z - a.z * b.y, a.y * b.y + a.z * b.z));
  }

  static float OffsetAngleByQuadrant(Vec3 position, float angle) {
    return (position.z < 0 ? 180.f : 360.f) - angle;
  }
};

}  // namespace perch
