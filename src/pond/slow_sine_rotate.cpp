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
  for (bool first = true;; first = !first) {
    const Vec3 to = *_startRot + (first ? _settings.offset1 : _settings.offset2);
    co_await tween::LocalRotate(*this, Object(), to, _settings.moveSpeed).SetEase(_settings.ease);
  }
}

}  // namespace perch
