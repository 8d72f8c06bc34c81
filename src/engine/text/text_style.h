#pragma once

namespace perch {

class Font;

// Where a text sits in its box. Lines are aligned the same way among themselves.
enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

// Room kept free inside each edge of a box. A negative margin reaches outside it.
struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Margins&) const = default;
};

// Everything but the words and the box that decides how a text is set.
struct TextStyle {
  const Font* font = nullptr;  // The English regular font when left out.
  float size = 60;             // The em, in the units of the box; the largest when auto-sizing.
  float minSize = 0;           // Above zero, the text shrinks as far as this to fit its box.
  TextAlignment alignment = TextAlignment::Center;
  Margins margins;
  bool wrap = true;
  bool balance = true;         // Evens out the lengths of wrapped lines.
  float lineSpacing = 1;       // A factor on the font's line height.
  float paragraphSpacing = 0;  // Ems added after a line feed.
  float letterSpacing = 0;     // In ems.

  bool operator==(const TextStyle&) const = default;
};

}  // namespace perch
