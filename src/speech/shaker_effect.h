#pragma once

#include "speech/character_effect.h"

namespace perch {

// Jitters characters: wildly for a shout, and with a small tremor in old age.
class ShakerEffect : public CharacterEffect {
public:
  static constexpr float DEFAULT_ANGLE = 1.5f;
  static constexpr float DEFAULT_CURVE_SCALE = 20;
  static constexpr float OLD_ANGLE = 0.5f;
  static constexpr float OLD_CURVE_SCALE = 8;

  ShakerEffect() : CharacterEffect(0.1f) {}

  TextEffect GetEffect() const override { return TextEffect::Shake; }
  void SetOld(bool old);

  float AngleMultiplier = DEFAULT_ANGLE;
  float CurveScale = DEFAULT_CURVE_SCALE;

private:
  void Move(Corners& corners, const Moment& moment) override;
};

}  // namespace perch
