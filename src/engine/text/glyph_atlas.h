#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace perch {

class CoverageTexture;
class FontFace;

// The distance fields of the glyphs that have been drawn so far, packed in rows on as many sheets
// as they need. One field serves a glyph at every size.
class GlyphAtlas {
public:
  static constexpr int SHEET_SIZE = 1024;

  struct Glyph {
    CoverageTexture* sheet = nullptr;
    Rect uv;
    Rect quad;  // In ems from the glyph's origin.
  };

  const Glyph& Find(const FontFace& face, std::uint32_t glyph);

private:
  std::map<std::pair<const FontFace*, std::uint32_t>, Glyph> _glyphs;
  std::vector<std::shared_ptr<CoverageTexture>> _sheets;
  glm::ivec2 _pen{0};
  int _rowHeight = 0;
};

}  // namespace perch
