#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/text/typeset.h"
#include "engine/ui/graphic.h"

namespace perch {

// How one character is drawn. Effects move its corners and change its colour.
struct CharacterQuad {
  std::array<Vec2, 4> Corners;  // Of its ink: bottom left, top left, top right, bottom right.
  Color Colour;
};

// A text in its object's rectangle. It is set anew when next looked at after any change, so what
// the getters give is always up to date.
class TextLabel : public Graphic {
public:
  explicit TextLabel(std::string text = {}, TextStyle style = {}, Color color = Color(1));

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  // Also gives every character that colour.
  void SetColor(Color color) override;

  // Change the style freely: `label.Style.alignment = TextAlignment::Left`.
  TextStyle Style;
  void SetFont(const Font* font) { Style.font = font; }

  const TextBlock& Block() const;
  // Around the text, in the object's local space.
  Rect TextBounds() const { return Block().bounds; }

  // One for each of the block's characters. A new text resets them; a new style or size of the
  // rectangle resets only their corners.
  std::span<CharacterQuad> Quads();
  // Where the corners of one of those quads lie when no effect moves them.
  std::array<Vec2, 4> RestCorners(size_t character) const;

  void Paint(const UiPainter& painter) override;

private:
  std::string _text;
  mutable TextBlock _block;
  mutable std::vector<CharacterQuad> _quads;
  mutable TextStyle _setStyle;
  mutable Rect _setBox;
  mutable bool _textChanged = true;
};

}  // namespace perch
