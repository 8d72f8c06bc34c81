#pragma once

namespace perch {

// After Linear, each family comes as In, Out and InOut, in that order; then a few of their own.
// clang-format off
enum class Ease {
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InBack,    OutBack,    InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce,  OutBounce,  InOutBounce,
  // Two surges, each soft at both ends, that meet halfway: a hop that hangs at its height.
  InOutFlash,
};
// clang-format on

// Maps progress from 0 to 1 onto the eased progress, which is exact at both ends.
float Evaluate(Ease ease, float t);

}  // namespace perch
