#pragma once

// Space is left-handed with y up, and every angle that crosses an interface is in degrees.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace perch {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue and straight (not premultiplied) alpha, each from 0 to 1.
using Color = glm::vec4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

// A colour as a painter writes it: Rgb(0xfdf3d8).
inline Color Rgb(uint32_t hex, float alpha = 1) {
  return {Vec3((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff) / 255.0f, alpha};
}
inline Color WithAlpha(Color color, float alpha) { return {Vec3(color), alpha}; }

struct Rect {
  Vec2 Min;
  Vec2 Max;

  static Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
  }
  Vec2 Size() const { return Max - Min; }
  Vec2 Centre() const { return (Min + Max) / 2.0f; }
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
  bool Overlaps(const Rect& r) const {
    return Min.x < r.Max.x && r.Min.x < Max.x && Min.y < r.Max.y && r.Min.y < Max.y;
  }
  bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
  Vec3 Min;
  Vec3 Max;

  Vec3 Size() const { return Max - Min; }
  Vec3 Centre() const { return (Min + Max) / 2.0f; }
};

struct Ray {
  Vec3 Origin;
  Vec3 Direction{0, 0, 1};  // Of unit length.

  Vec3 At(float distance) const { return Origin + Direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Lerp and InverseLerp stay within their ends; glm::mix does not.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
template <int N>
glm::vec<N, float> Lerp(glm::vec<N, float> a, glm::vec<N, float> b, float t) {
  return glm::mix(a, b, Clamp01(t));
}
inline float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}
inline float SmoothStep(float a, float b, float t) {
  return glm::mix(a, b, glm::smoothstep(0.0f, 1.0f, t));
}

// Wraps a value into [0, length), also from below.
inline float Repeat(float value, float length) { return glm::mod(value, length); }
inline float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}
// The shorter turn from one angle to another.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

inline float MoveTowards(float from, float to, float step) {
  return from + std::clamp(to - from, -std::abs(step), std::abs(step));
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

// Unlike glm::normalize, gives zero for a zero vector.
template <int N>
glm::vec<N, float> Normalised(glm::vec<N, float> v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : glm::vec<N, float>(0);
}
float AngleBetween(Vec3 a, Vec3 b);

// Turns about z first, then x, then y.
Quat Euler(Vec3 degrees);
// The reverse of Euler, with each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation that points +z along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat a, Quat b, float t);
float AngleBetween(Quat a, Quat b);

// Smooth noise from 0 to 1 that changes about once for each unit.
float Noise(float x, float y = 0);

}  // namespace perch
