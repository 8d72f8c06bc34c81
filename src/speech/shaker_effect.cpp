/*
 * Turns a character about its centre and shifts it, by new random amounts on each call.
 */
#include "speech/shaker_effect.h"

#include "engine/math/random.h"

namespace perch {

void ShakerEffect::SetOld(bool old) {
  AngleMultiplier = old ? OLD_ANGLE : DEFAULT_ANGLE;
  CurveScale = old ? OLD_CURVE_SCALE : DEFAULT_CURVE_SCALE;
}

void ShakerEffect::Move(Corners& corners, const Moment&) {
  // The shift reaches 5 on each axis by default and 2 when old; the angle reaches 7.5 and 2.5.
  const Vec2 shift = Vec2{Random::Range(-0.25f, 0.25f), Random::Range(-0.25f, 0.25f)} * CurveScale;
  const Quat turn = AngleAxis(Random::Range(-5.f, 5.f) * AngleMultiplier, {0, 0, 1});
  const Vec2 centre = (corners[0] + corners[2]) / 2.f;
  for (Vec2& corner : corners) corner = Vec2(turn * Vec3(corner - centre, 0)) + centre + shift;
}

}  // namespace perch
