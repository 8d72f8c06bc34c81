#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace perch {

// The tags that a label understands: "<size=70>" up to "</size>" sets the font size. Anything else
// between angle brackets is ordinary text.
class RichText {
public:
  struct Character {
    char32_t codePoint = 0;
    float size = 0;  // Zero outside a size tag.
  };

  // The characters that a text shows, without its tags.
  static std::vector<Character> Parse(std::string_view text);

  // Disguises every character that could be read as markup of any kind (< > { } [ ] /), so that
  // the text can be put into a line and is still shown as it was written.
  static std::string Literal(std::string_view text);

  // The text as it is read on screen: no tags, and literals back as themselves.
  static std::string Plain(std::string_view text);
};

}  // namespace perch
