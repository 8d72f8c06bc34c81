#include "pond/slow_sine_rotate.h"

#include "engine/tween/tween.h"

namespace perch {

void SlowSineRotate::Init(float moveSpeed, Vec3 offset1, Vec3 offset2, Ease ease) {
  _settings = {ease, moveSpeed, offset1, offset2};
}

void SlowSineRotate::Kill() {
  StopAllRoutines();
  tween::Kill(Object());
}

void SlowSineRotate::Reset() {
  if (_startRot) Object().SetLocalEuler(*_startRot);
}

Routine SlowSineRotate::Rock() {
  co_await EndOfFrame();
  co_await Seconds(Delay);
  if (!_startRot) _startRot = Object().LocalEuler();
  tween::Kill(Object());
  co_await tween::LocalRotate(*this, Object(), *_startRot + _settings.offset1, _settings.moveSpeed)
      .SetEase(_settings.ease);
  // From there one looping tween swings it for ever, so that no step has to make a new one. The way
  // back plays the ease in reverse, which for the usual in-and-out eases is the same.
  tween::LocalRotate(*this, Object(), *_startRot + _settings.offset2, _settings.moveSpeed)
      .SetEase(_settings.ease)
      .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace perch
