/*
 * Typesets a text lazily and draws each visible character as one textured quad. Block is the gate:
 * it compares text, style and rectangle with those last set, and rebuilds the block and the quads
 * together when one differs. Effects write to the quads through Quads, and Paint reads them
 * afterwards, so their changes last until the next rebuild.
 */
#include "engine/ui/text_label.h"

#include <utility>

#include "engine/app.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_rect.h"

namespace perch {
namespace {

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.Min, Vec2(rect.Min.x, rect.Max.y), rect.Max, Vec2(rect.Max.x, rect.Min.y)};
}

// A glyph's picture is larger than its ink, and follows wherever the ink's corners were moved.
std::array<Vertex, 4> VerticesOf(const TextCharacter& character, const CharacterQuad& quad,
                                 const GlyphAtlas::Glyph& glyph) {
  // Finds where each picture corner lies relative to the resting ink, then puts it at the same
  // share of the moved corners. Shares go below 0 or above 1 outside the ink: with ink from 0 to
  // 10, a picture edge at -1 has share -0.1, and lands at -2 once the ink is stretched to 20.
  const auto picture = CornersOf(glyph.quad);
  const auto uvs = CornersOf(glyph.uv);
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = quad.Corners;
  std::array<Vertex, 4> vertices;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 rest = character.origin + picture[i] * character.size;
    const Vec2 share = (rest - character.ink.Min) / character.ink.Size();
    const Vec2 moved = glm::mix(glm::mix(bottomLeft, bottomRight, share.x),
                                glm::mix(topLeft, topRight, share.x), share.y);
    vertices[i] = {.Position = {moved, 0}, .Uv = uvs[i]};
  }
  return vertices;
}

}  // namespace

TextLabel::TextLabel(std::string text, TextStyle style, Color color)
    : Graphic(color), Style(style), _text(std::move(text)) {}

void TextLabel::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _textChanged = true;
}

void TextLabel::SetColor(Color color) {
  Graphic::SetColor(color);
  // Overwrites colours that effects gave to single characters. Quads not yet built take the colour
  // in Block.
  for (CharacterQuad& quad : _quads) quad.Colour = color;
}

const TextBlock& TextLabel::Block() const {
  const Rect box = Box().LocalRect();
  if (!_textChanged && Style == _setStyle && box == _setBox) return _block;
  _block = Typeset(_text, Style, box);
  _setStyle = Style;
  _setBox = box;
  if (std::exchange(_textChanged, false)) {
    // Only a new text resizes the quads and resets their colours. After a change of style or box
    // the loop below reuses them, so it relies on Typeset giving the same text the same number of
    // characters.
    _quads.assign(_block.characters.size(), {.Colour = GetColor()});
  }
  for (size_t i = 0; i < _quads.size(); ++i)
    _quads[i].Corners = CornersOf(_block.characters[i].ink);
  return _block;
}

std::span<CharacterQuad> TextLabel::Quads() {
  Block();
  return _quads;
}

std::array<Vec2, 4> TextLabel::RestCorners(size_t character) const {
  // Reads the block as last set, without a rebuild, so the index must belong to quads already
  // fetched.
  return CornersOf(_block.characters[character].ink);
}

void TextLabel::Paint(const UiPainter& painter) {
  if (_text.empty()) return;
  // Must come before _quads is read, since this call brings both up to date.
  const auto& characters = Block().characters;
  auto& atlas = App::Current().Get<GlyphAtlas>();
  const Material& material = *Material::Stock("Text");
  for (size_t i = 0; i < characters.size(); ++i) {
    const TextCharacter& character = characters[i];
    const CharacterQuad& quad = _quads[i];
    if (!character.visible || quad.Colour.a <= 0) continue;
    const GlyphAtlas::Glyph& glyph = atlas.Find(*character.face, character.glyph);
    auto vertices = VerticesOf(character, quad, glyph);
    for (Vertex& vertex : vertices) {
      vertex.Tint = quad.Colour;
      // Fades each corner by its own position, so one letter can be partly faded.
      vertex.Tint.a *= painter.Alpha() * painter.EdgeFade(Object(), vertex.Position);
    }
    painter.List().AddQuads(material, glyph.sheet, vertices, Object().LocalToWorld());
  }
}

}  // namespace perch
