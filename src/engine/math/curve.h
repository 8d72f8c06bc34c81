#pragma once

#include <initializer_list>
#include <vector>

namespace perch {

struct Keyframe {
  float Time = 0;
  float Value = 0;
  float InTangent = 0;
  float OutTangent = 0;
};

// A value over time: a cubic Hermite spline through keyframes, given in order of time. With the
// default tangents it eases in and out of each key: Curve{{0, 0}, {0.5f, 1}, {1, 0}}.
class Curve {
public:
  enum class WrapMode { Clamp, Loop, PingPong };

  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys) : Keys(keys) {}
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);

  // An empty curve is 0 everywhere.
  float Evaluate(float time) const;

  std::vector<Keyframe> Keys;
  WrapMode Wrap = WrapMode::Clamp;
};

}  // namespace perch
