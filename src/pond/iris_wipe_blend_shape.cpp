/*
 * Moves one weight up and down to open and close the iris. The transitions all go through Blend,
 * which replaces the running tween, while SetState jumps straight to an end. Either way SetWeight
 * stores the value and tells the listeners.
 */
#include "pond/iris_wipe_blend_shape.h"

namespace perch {

void IrisWipeBlendShape::SetState(bool on) {
  // A tween left running would overwrite the weight set below.
  tween::Kill(*this);
  _mask.SetActive(on);
  SetWeight(on ? 0 : 100);
}

Promise<> IrisWipeBlendShape::OpenPeek(bool slow) {
  const float seconds = slow ? FADE_SPEED_PEAK_SLOW : FADE_SPEED_PEAK;
  return Blend(_settings.targetPeekScale, seconds, Ease::InOutExpo).Completion();
}

Promise<> IrisWipeBlendShape::OpenPeekMedium() {
  return Blend(_settings.targetPeekScale, FADE_SPEED_PEAK_MEDIUM, Ease::InOutExpo).Completion();
}

Promise<> IrisWipeBlendShape::OpenTiny() {
  return Blend(_settings.targetTinyPeekScale, FADE_SPEED, Ease::OutExpo).Completion();
}

Promise<> IrisWipeBlendShape::ClosePeek(bool slow) {
  if (slow) return Blend(0, SLOW_CLOSE_SPEED, Ease::InOutQuad).Completion();
  return Blend(0, FADE_SPEED_PEAK, Ease::InOutExpo).Completion();
}

Promise<> IrisWipeBlendShape::FullyOpen() { return Open(FULL_OPEN_FAST_SPEED, Ease::OutExpo, 0); }

Promise<> IrisWipeBlendShape::FadeIn() { return Open(FADE_SPEED, Ease::OutQuad, 0.3f); }

Promise<> IrisWipeBlendShape::FadeOut() { return Blend(0, FADE_SPEED, Ease::InQuad).Completion(); }

Promise<> IrisWipeBlendShape::FadeOutSlow() { return Blend(0, 1.5f, Ease::InQuad).Completion(); }

Promise<> IrisWipeBlendShape::Open(float seconds, Ease ease, float delay) {
  // Blend shows the mask at once, so during the delay it stays up at the weight it had. It is
  // hidden only when the gap is at its full size.
  return Blend(_settings.targetScale, seconds, ease)
      .SetDelay(delay)
      .OnComplete([this] { _mask.SetActive(false); })
      .Completion();
}

Tween IrisWipeBlendShape::Blend(float weight, float seconds, Ease ease) {
  tween::Kill(*this);
  _mask.SetActive(true);
  // Starting from the present weight avoids a jump when one transition cuts into another: a
  // FadeOut begun at 60 goes from 60 to 0, still over its full second.
  return tween::Value(*this, _weight, weight, seconds, [this](float now) { SetWeight(now); })
      .SetEase(ease)
      .SetTarget(*this);
}

void IrisWipeBlendShape::SetWeight(float weight) {
  _weight = weight;
  EventWeightChanged.Raise(weight);
}

}  // namespace perch
