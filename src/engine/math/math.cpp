/*
 * Holds the vector, rotation and noise helpers that are too long for the header. They keep no
 * state, take and give degrees, and convert to radians only around the calls that need them.
 */
#include "engine/math/math.h"

#include <glm/gtc/noise.hpp>

namespace perch {

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  return glm::distance(from, to) <= step ? to : from + Normalised(to - from) * step;
}

// Neither vector needs unit length, and atan2 stays exact near 0 and 180, where acos would lose
// digits.
float AngleBetween(Vec3 a, Vec3 b) {
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RAD_TO_DEG;
}

Quat Euler(Vec3 degrees) {
  // The rightmost factor turns first.
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
         AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  Vec3 angles{std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)), 0, 0};
  if (std::abs(m[2][1]) < 0.99999f) {
    angles.y = std::atan2(m[2][0], m[2][2]);
    angles.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, y and z are the same turn.
    angles.y = std::atan2(-m[0][2], m[0][0]);
  }
  for (int i = 0; i < 3; ++i) {
    // Rounding noise just below zero must not come out as 360.
    const float degrees = angles[i] * RAD_TO_DEG;
    // So -90 comes out as 270, but -0.0005 as 0.
    angles[i] = degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
  }
  return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(degrees * DEG_TO_RAD, Normalised(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalised(forward);
  const Vec3 x = Normalised(glm::cross(up, z));
  // The cross product is zero when forward lies along up or is itself zero, which leaves no side
  // axis to build from.
  if (x == Vec3(0)) return FromToRotation({0, 0, 1}, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalised(from);
  to = Normalised(to);
  return from == Vec3(0) || to == Vec3(0) ? Quat() : Quat(from, to);
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float AngleBetween(Quat a, Quat b) {
  // q and -q are the same rotation, hence the abs. Rotations 90 degrees apart have a dot of 0.707,
  // whose acos is 45, doubled to 90.
  return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * RAD_TO_DEG;
}

float Noise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

}  // namespace perch
