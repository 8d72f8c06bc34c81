/*
 * Restarts a label's effect for a new set of ranges and then moves their visible characters step
 * by step until stopped.
 */
#include "speech/character_effect.h"

#include "engine/ui/text_label.h"

namespace perch {

void CharacterEffect::Init(TextLabel& label) { _text = label; }

void CharacterEffect::BeginEffects(std::vector<TextEffectInfo> ranges) {
  StopEffects();
  if (!ranges.empty()) _routine = Run(std::move(ranges));
}

Routine CharacterEffect::Run(std::vector<TextEffectInfo> ranges) {
  for (int step = 0;; ++step) {
    const std::span<CharacterQuad> quads = _text->Quads();
    const std::vector<TextCharacter>& characters = _text->Block().characters;
    const int count = int(quads.size());
    for (const TextEffectInfo& range : ranges) {
      // The end is included: a range from -1 to 4 over three quads covers 0, 1 and 2.
      for (int i = std::max(range.startIndex, 0); i <= range.endIndex && i < count; ++i) {
        if (!characters[i].visible) continue;
        // Each step starts from rest, so the moves never add up.
        quads[i].Corners = _text->RestCorners(i);
        Move(quads[i].Corners, {step, i, count});
      }
    }
    co_await Seconds(_stepTime);
  }
}

}  // namespace perch
