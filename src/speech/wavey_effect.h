#pragma once

#include "engine/math/curve.h"
#include "speech/character_effect.h"

namespace perch {

// Bobs characters up and down on a wave that travels through the text.
class WaveyEffect : public CharacterEffect {
public:
  WaveyEffect();

  TextEffect GetEffect() const override { return TextEffect::Wavey; }

  Curve VertexCurve{{0, -1}, {0.25f, 1}, {0.5f, -1}, {0.75f, 1}, {1, -1}};
  float CurveScale = 15;
  float CurveSpeed = 50;  // Steps for one pass through the curve.

private:
  void Move(Corners& corners, const Moment& moment) override;
};

// Waves a fixed range of a plain label for as long as it shows.
class RangeWaveyEffect : public Component {
public:
  RangeWaveyEffect(int startIndex, int endIndex) : StartIndex(startIndex), EndIndex(endIndex) {}

  int StartIndex;
  int EndIndex;

private:
  void OnEnable() override;
};

}  // namespace perch
