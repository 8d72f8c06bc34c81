#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "speech/text_effect.h"

namespace perch {

// A line's marks enclose words as "{words/x}". The letters before the brace say what happens:
// w wave, s shake, o old, t tiny, e slow, r rainbow, and b (first) bold.

// The marks that concern a whole line, and so decide which label shows it.
struct LineMarkup {
  static LineMarkup Read(std::string_view line);

  std::string Text;  // With the marks that are left for the label.
  bool Bold = false;
  bool Rainbow = false;
};

// The marks that a label turns into effects.
struct EffectMarkup {
  static constexpr int MAX_MARKS = 6;

  // In old-age mode the whole text shakes, whatever its marks say.
  static EffectMarkup Read(std::string_view text, bool oldAgeMode);

  std::string Text;  // As the label shows it.
  std::vector<TextEffectInfo> Ranges;
  TextEffect Effect = TextEffect::None;  // The one that the voice and the face follow.
  bool Slow = false;
  bool Old = false;
};

}  // namespace perch
