/*
 * Moves all corners of a character by one offset, so that it drifts without being distorted. Move
 * draws random factors for each character once and keeps them until BeginEffects, which keeps the
 * curves smooth between calls.
 */
#include "speech/floaty_effect.h"

#include <limits>

#include "engine/math/random.h"
#include "engine/ui/text_label.h"

namespace perch {

void FloatyEffect::Start() {
  if (!AutoPlay) return;
  Init(*Object().Get<TextLabel>());
  // The range has no end, so that it still covers the text after a change of language.
  BeginEffects({{TextEffect::Floaty, 0, std::numeric_limits<int>::max()}});
}

void FloatyEffect::BeginEffects(std::vector<TextEffectInfo> ranges) {
  _anims.clear();
  CharacterEffect::BeginEffects(std::move(ranges));
}

float FloatyEffect::SmoothSineWave(float freqOffset, float magOffset) const {
  // By default, a magOffset of 2 keeps the result between -1.6 and 1.6.
  return float(std::sin((Offset + Time::Precise()) * Frequency * freqOffset)) * Magnitude *
         magOffset;
}

void FloatyEffect::Move(Corners& corners, const Moment& moment) {
  const auto pick = [](float min, float max) {
    return Vec2{Random::Range(min, max), Random::Range(min, max)};
  };
  // Adds only the missing entries, so characters already drifting keep their factors when the
  // count grows.
  while (std::ssize(_anims) < moment.characterCount) {
    _anims.push_back({pick(MagOffsetMin, MagOffsetMax), pick(FreqOffsetMin, FreqOffsetMax)});
  }
  const auto& [magOff, freqOff] = _anims[moment.character];
  const Vec2 drift(SmoothSineWave(freqOff.x, magOff.x), SmoothSineWave(freqOff.y, magOff.y));
  for (Vec2& corner : corners) corner += drift;
}

}  // namespace perch
