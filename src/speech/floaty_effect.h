#pragma once

#include "speech/character_effect.h"

namespace perch {

// Lets each character drift on slow sine curves of its own.
class FloatyEffect : public CharacterEffect {
public:
  FloatyEffect() : CharacterEffect(0.05f) {}

  TextEffect GetEffect() const override { return TextEffect::Floaty; }
  void BeginEffects(std::vector<TextEffectInfo> ranges) override;
  float SmoothSineWave(float freqOffset, float magOffset) const;

  float Frequency = 2;
  float Magnitude = 0.8f;
  float Offset = 1;
  float MagOffsetMin = 1;
  float MagOffsetMax = 2;
  float FreqOffsetMin = 1;
  float FreqOffsetMax = 2;
  bool AutoPlay = false;  // Floats the whole of a plain label.

private:
  struct VertexAnim {
    Vec2 magOff;
    Vec2 freqOff;
  };

  void Start() override;
  void Move(Corners& corners, const Moment& moment) override;

  std::vector<VertexAnim> _anims;
};

}  // namespace perch
