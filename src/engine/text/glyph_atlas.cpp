/*
 * Makes a distance field the first time a face and glyph pair is asked for, and returns the stored
 * entry afterwards. New fields go left to right in rows on the last sheet, the only one that the
 * pen and row height describe.
 */
#include "engine/text/glyph_atlas.h"

#include <utility>

#include "engine/render/texture.h"
#include "engine/text/distance_field.h"

namespace perch {

const GlyphAtlas::Glyph& GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph) {
  const auto [entry, added] = _glyphs.try_emplace({&face, glyph});
  if (!added) return entry->second;

  const DistanceField field = DistanceField::Of(face, glyph);
  // The next row starts below the tallest field of this one: from y 100 with a row height of 40,
  // the pen moves to (0, 140).
  if (_pen.x + field.width > SHEET_SIZE) _pen = {0, _pen.y + std::exchange(_rowHeight, 0)};
  if (_sheets.empty() || _pen.y + field.height > SHEET_SIZE) {
    _sheets.push_back(std::make_shared<CoverageTexture>(SHEET_SIZE, SHEET_SIZE));
    _pen = {0, 0};
    _rowHeight = 0;
  }
  _sheets.back()->Write(_pen.x, _pen.y, field.width, field.height, field.texels);

  // A field starts with its top row, so it lies on the sheet upside down.
  const Vec2 bottomLeft(_pen.x, _pen.y + field.height);
  const Vec2 topRight(_pen.x + field.width, _pen.y);
  _pen.x += field.width;
  _rowHeight = std::max(_rowHeight, field.height);
  return entry->second = {.sheet = _sheets.back().get(),
                          .uv = {bottomLeft / float(SHEET_SIZE), topRight / float(SHEET_SIZE)},
                          .quad = field.quad};
}

}  // namespace perch
