/*
 * Evaluates a keyframe curve: the time is wrapped into the keys' range, the two keys around it are
 * found, and a cubic is blended between them.
 */
#include "engine/math/curve.h"

#include "engine/math/math.h"

namespace perch {

// The two times must differ, as the slope divides by their gap.
Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = (endValue - startValue) / (endTime - startTime);
  return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

float Curve::Evaluate(float time) const {
  if (Keys.empty()) return 0;
  const float start = Keys.front().Time;
  const float length = Keys.back().Time - start;
  if (length > 0 && Wrap == WrapMode::Loop) time = start + Repeat(time - start, length);
  if (length > 0 && Wrap == WrapMode::PingPong) time = start + PingPong(time - start, length);

  // This finds the first key strictly later than the time, so span is above 0 even when keys share
  // a time.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
  if (next == Keys.begin()) return next->Value;
  const Keyframe& a = *(next - 1);
  if (next == Keys.end()) return a.Value;

  const float span = next->Time - a.Time;
  const float s = (time - a.Time) / span;
  // For Linear(0, 0, 2, 4) at 0.5, s is 0.25: 0.625 from SmoothStep and 0.375 from the tangents
  // make 1.
  return SmoothStep(a.Value, next->Value, s) +
         span * s * (1 - s) * ((1 - s) * a.OutTangent - s * next->InTangent);
}

}  // namespace perch
