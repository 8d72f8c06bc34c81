/*
 * Chains one tween after another between two offsets, measured from a start stored once so that
 * enabling it again midway does not shift the path.
 */
#include "pond/slow_sine.h"

#include "engine/tween/tween.h"

namespace perch {

Routine SlowSine::Move() {
  co_await EndOfFrame();
  if (!_startPos) _startPos = Object().LocalPosition();
  tween::Kill(Object());
  for (bool first = true;; first = !first) {
    const Vec3 to = *_startPos + (first ? _settings.offset1 : _settings.offset2);
    co_await tween::LocalMove(*this, Object(), to, _settings.moveSpeed).SetEase(_settings.ease);
  }
}

}  // namespace perch
