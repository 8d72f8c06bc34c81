/*
 * Raises characters by a looping curve, sampled further along for later characters and steps, over
 * ranges a caller starts or one fixed range of a label.
 */
#include "speech/wavey_effect.h"

#include "engine/ui/text_label.h"

namespace perch {

WaveyEffect::WaveyEffect() : CharacterEffect(0.05f) { VertexCurve.Wrap = Curve::WrapMode::Loop; }

void WaveyEffect::Move(Corners& corners, const Moment& moment) {
  // With 10 characters, character 5 at step 25 samples at 0.5 + 25 / 50 = 1, the end of the curve,
  // where it loops.
  const float time =
      float(moment.character) / float(moment.characterCount) + float(moment.step) / CurveSpeed;
  const float lift = CurveScale * VertexCurve.Evaluate(time);
  for (Vec2& corner : corners) corner.y += lift;
}

void RangeWaveyEffect::OnEnable() {
  WaveyEffect& wave = EffectOn<WaveyEffect>(Object());
  wave.Init(*Object().Get<TextLabel>());
  wave.BeginEffects({{TextEffect::Wavey, StartIndex, EndIndex}});
}

}  // namespace perch
