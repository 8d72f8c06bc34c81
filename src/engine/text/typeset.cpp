#include "engine/text/typeset.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/line_breaks.h"
#include "engine/text/rich_text.h"
#include "engine/text/unicode.h"

namespace perch {
namespace {

// A line's extent around its baseline, in ems. They are alike for every face, so that a borrowed
// character moves no line, and chosen so that a centred line looks centred.
constexpr float ASCENT = 0.82f;
constexpr float DESCENT = 0.26f;
// A book's word space is too tight for letters that move.
constexpr float EXTRA_WORD_SPACE = 0.05f;
constexpr int SIZING_STEPS = 7;
constexpr float TOLERANCE = 1.0001f;

// Writers type straight quotes; readers get a book's.
char32_t Curl(char32_t c, char32_t before) {
  const bool opens = unicode::IsSpace(before) || before == '(' || before == U'¿' || before == U'¡';
  if (c == '\'') return opens ? U'‘' : U'’';
  if (c == '"') return opens ? U'“' : U'”';
  return c;
}

// Full-width stops are half empty. At the end of a line that half would push the rest off centre.
float EmptyEnd(const TextCharacter& character) {
  if (std::u32string_view(U"。、，！？」』）").find(character.codePoint) == std::u32string::npos)
    return 0;
  return std::max(0.f, character.advance - character.ink.Max.x - 0.05f * character.size);
}

// Sets one text. It is shaped once, at full size and with each character at its own origin;
// trying a smaller size then only means wrapping it to a larger box.
class Typesetter {
public:
  Typesetter(std::string_view text, const TextStyle& style)
      : _style(style), _font(style.font ? *style.font : *Font::Load(Font::REGULAR)) {
    for (const auto& [codePoint, size] : RichText::Parse(text)) {
      _shown += Curl(codePoint, _shown.empty() ? ' ' : _shown.back());
      _block.characters.push_back({.codePoint = codePoint, .size = size > 0 ? size : style.size});
    }
    ChooseFaces();
    Shape();
    _breaks = FindLineBreaks(_shown, _font.Language());
  }

  TextBlock SetIn(Vec2 low, Vec2 high) && {
    const Vec2 room = glm::max(high - low, Vec2(0.001f));
    const bool autoSize = _style.minSize > 0 && _style.minSize < _style.size;
    const float scale = autoSize ? EaseBreaks(room, LargestScale(room)) : 1;
    _block.fits = Wrap(room / scale);
    Place(low, high, scale);
    return std::move(_block);
  }

private:
  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
    float baseline = 0;  // Down from the top of the text.
  };

  void ChooseFaces() {
    const FontFace* face = nullptr;
    for (std::size_t i = 0; i < _shown.size(); ++i) {
      const char32_t c = _shown[i];
      if (c < ' ' || !face || !unicode::IsAttached(c)) {
        face = c < ' ' ? nullptr : _font.FaceFor(c);
        if (!face && c >= ' ') {
          face = &_font.MainFace();
          if (!unicode::IsSpace(c)) _block.missing += c;
        }
      }
      _block.characters[i].face = face;
    }
  }

  void Shape() {
    auto& characters = _block.characters;
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
      const FontFace* face = characters[begin].face;
      while (end < characters.size() && characters[end].face == face) ++end;
      if (!face) continue;
      for (const auto& shaped : face->Shape(_shown.substr(begin, end - begin))) {
        TextCharacter& character = characters[begin + shaped.character];
        if (shaped.advance > 0) {
          const float extra = character.codePoint == ' ' ? EXTRA_WORD_SPACE : 0;
          character.advance += (shaped.advance + _style.letterSpacing + extra) * character.size;
        }
        if (character.visible) continue;
        const FontFace::Ink ink = face->InkOf(shaped.glyph);
        character.glyph = shaped.glyph;
        character.visible = ink.right > ink.left;
        character.origin = Vec2(shaped.x, shaped.y) * character.size;
        character.ink = {Vec2(ink.left, ink.bottom) * character.size,
                         Vec2(ink.right, ink.top) * character.size};
      }
    }
    for (const TextCharacter& character : characters) _advances.push_back(character.advance);
  }

  float LargestScale(Vec2 room) {
    if (Wrap(room)) return 1;
    float scale = _style.minSize / _style.size;
    float tooLarge = 1;
    for (int step = 0; step < SIZING_STEPS; ++step) {
      const float middle = (scale + tooLarge) / 2;
      (Wrap(room / middle) ? scale : tooLarge) = middle;
    }
    return scale;
  }

  // In scripts without spaces, a slightly smaller text is better than a line that ends awkwardly
  // or where a comma would do, and a smaller one still is better than a line that ends inside a
  // word.
  float EaseBreaks(Vec2 room, float largest) {
    constexpr float LEAST_FOR_AWKWARD = 0.84f;
    float best = largest;
    BadBreaks fewest{.inside = std::numeric_limits<int>::max()};
    for (const float share : {1.f, 0.96f, 0.92f, 0.88f, 0.84f, 0.8f, 0.76f, 0.72f, 0.68f}) {
      const float scale = largest * share;
      if (fewest == BadBreaks{} || scale * _style.size < _style.minSize) break;
      if (!Wrap(room / scale)) continue;
      const bool better = share >= LEAST_FOR_AWKWARD
                              ? _badBreaks < fewest
                              : std::tie(_badBreaks.inside, _badBreaks.unclear) <
                                    std::tie(fewest.inside, fewest.unclear);
      if (!better) continue;
      fewest = _badBreaks;
      best = scale;
    }
    return best;
  }

  // Breaks the text into lines for a room, and tells whether they fit it. Another line is worth it
  // to keep a word whole, if there is room for it.
  bool Wrap(Vec2 room) {
    if (Wrap(room, true)) return true;
    return std::ranges::any_of(_breaks, MayPartAWord) && Wrap(room, false);
  }

  bool Wrap(Vec2 room, bool wholeWords) {
    const float width = _style.wrap ? room.x * TOLERANCE : std::numeric_limits<float>::max();
    const WrappedLines wrapped =
        WrapLines(_shown, _breaks, _advances, width, _style.balance, wholeWords);
    _badBreaks = {wrapped.inside, wrapped.unclear, wrapped.within, wrapped.awkward,
                  wrapped.phrases};
    _lines.clear();
    _extent = {};
    for (const int end : wrapped.ends) {
      Line line{.begin = _lines.empty() ? 0 : _lines.back().end, .end = end};
      float pen = 0;
      float size = 0;
      for (int i = line.begin; i < end; ++i) {
        const TextCharacter& character = _block.characters[i];
        pen += character.advance;
        size = std::max(size, character.size);
        if (!unicode::IsSpace(character.codePoint)) line.width = pen - EmptyEnd(character);
      }
      const bool newParagraph = line.begin > 0 && _breaks[line.begin - 1] == LineBreak::Forced;
      const float gap = newParagraph ? _style.paragraphSpacing : 0;
      const float pitch = (_font.LineHeight() * _style.lineSpacing + gap) * size;
      line.baseline = _lines.empty() ? ASCENT * size : _lines.back().baseline + pitch;
      _extent = {std::max(_extent.x, line.width), line.baseline + DESCENT * size};
      _lines.push_back(line);
    }
    return !wrapped.splitWord && _extent.x <= room.x * TOLERANCE && _extent.y <= room.y * TOLERANCE;
  }

  void Place(Vec2 low, Vec2 high, float scale) {
    const int alignment = int(_style.alignment);
    const Vec2 side(float(alignment % 3) / 2, 1 - float(int(alignment / 3)) / 2);
    const Vec2 extent = _extent * scale;
    const Vec2 corner = low + (high - low - extent) * side;
    _block.bounds = {corner, corner + extent};
    _block.size = _style.size * scale;
    for (const Line& line : _lines) {
      Vec2 pen =
          corner + Vec2((_extent.x - line.width) * side.x, _extent.y - line.baseline) * scale;
      for (int i = line.begin; i < line.end; ++i) {
        TextCharacter& character = _block.characters[i];
        character.line = _block.lineCount;
        character.origin = pen + character.origin * scale;
        character.ink = {character.origin + character.ink.Min * scale,
                         character.origin + character.ink.Max * scale};
        character.size *= scale;
        character.advance *= scale;
        pen.x += character.advance;
      }
      ++_block.lineCount;
    }
  }

  const TextStyle& _style;
  const Font& _font;
  TextBlock _block;
  std::u32string _shown;
  std::vector<float> _advances;
  std::vector<LineBreak> _breaks;
  std::vector<Line> _lines;
  Vec2 _extent;
  // In the order in which they are worse.
  struct BadBreaks {
    int inside = 0;
    int unclear = 0;
    int within = 0;
    int awkward = 0;
    int phrases = 0;

    auto operator<=>(const BadBreaks&) const = default;
  };
  BadBreaks _badBreaks;
};

}  // namespace

TextBlock Typeset(std::string_view text, const TextStyle& style, const Rect& box) {
  const Margins& margins = style.margins;
  return Typesetter(text, style)
      .SetIn(box.Min + Vec2(margins.left, margins.bottom),
             box.Max - Vec2(margins.right, margins.top));
}

}  // namespace perch
