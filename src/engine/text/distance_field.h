#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace perch {

class FontFace;

// A glyph as a picture of each texel's distance to its outline, from which a shader draws a sharp
// edge at any size. The middle value lies on the outline and higher ones inside it.
struct DistanceField {
  static constexpr int TEXELS_PER_EM = 64;
  // The distance from the outline, in texels, at which the values reach zero. The shader "Text"
  // counts on this, and on the size of the atlas's sheets.
  static constexpr int SPREAD = 7;

  static DistanceField Of(const FontFace& face, std::uint32_t glyph);

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> texels;  // Top row first.
  Rect quad;                         // What the picture covers, in ems from the glyph's origin.
};

}  // namespace perch
