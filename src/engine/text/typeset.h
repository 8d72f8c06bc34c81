#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/text/text_style.h"

namespace perch {

class FontFace;

// One character of a set text. Tags are not characters; spaces and line feeds are.
struct TextCharacter {
  char32_t codePoint = 0;
  bool visible = false;
  int line = 0;
  Vec2 origin;  // On the baseline.
  float advance = 0;
  float size = 0;
  Rect ink;
  const FontFace* face = nullptr;
  std::uint32_t glyph = 0;
};

// A text as set in its box.
struct TextBlock {
  std::vector<TextCharacter> characters;
  int lineCount = 0;
  float size = 0;          // After auto-sizing.
  Rect bounds;             // Around the lines, without spaces at their ends.
  bool fits = true;        // Inside the margins, with no word cut in two.
  std::u32string missing;  // The characters that no face of the font can show.
};

// Shapes, wraps, sizes and aligns a text, with y up. It needs no graphics, so it also serves to
// measure: `Typeset(line, style, box).fits`.
TextBlock Typeset(std::string_view text, const TextStyle& style, const Rect& box);

}  // namespace perch
