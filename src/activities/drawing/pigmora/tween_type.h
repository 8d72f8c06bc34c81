/*
 * Names the easing curves in an order that Evaluate computes with, so the values cannot be moved
 * freely.
 */
#pragma once

namespace perch::pigmora {

// clang-format off
enum class TweenType {
  Linear,
  // Each row holds In, Out, InOut and OutIn, and the rows follow the order of FAMILIES in
  // Evaluate. A new family needs a place in both.
  InQuad,    OutQuad,    InOutQuad,    OutInQuad,
  InCubic,   OutCubic,   InOutCubic,   OutInCubic,
  InQuart,   OutQuart,   InOutQuart,   OutInQuart,
  InQuint,   OutQuint,   InOutQuint,   OutInQuint,
  InSine,    OutSine,    InOutSine,    OutInSine,
  InExpo,    OutExpo,    InOutExpo,    OutInExpo,
  InCirc,    OutCirc,    InOutCirc,    OutInCirc,
  InElastic, OutElastic, InOutElastic, OutInElastic,
  InBack,    OutBack,    InOutBack,    OutInBack,
  InBounce,  OutBounce,  InOutBounce,  OutInBounce,
};
// clang-format on

// Eases progress that runs from 0 to 1.
float Evaluate(TweenType type, float t);

}  // namespace perch::pigmora
