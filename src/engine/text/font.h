#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace perch {

class FontFace;

// A typeface as labels know it: its own face first, then the faces that stand in for characters it
// lacks. Fonts belong to the App and are passed around as plain pointers.
class Font {
public:
  static constexpr std::string_view REGULAR = "Fonts/English/Regular";
  static constexpr std::string_view BOLD = "Fonts/English/Bold";
  static constexpr std::string_view ITALIC = "Fonts/English/Italic";

  // Finds "Fonts/<Language>/Regular" or "Fonts/<Language>/Bold", for English, ChineseSimplified,
  // ChineseTraditional, Japanese and Korean; null for any other name. No file is read until a
  // character is needed from it.
  static const Font* Load(std::string_view name);

  Font(std::vector<const FontFace*> faces, float lineHeight, std::string language);

  // The first face that can show the character, or null.
  const FontFace* FaceFor(char32_t c) const;
  const FontFace& MainFace() const { return *_faces.front(); }
  // From one baseline to the next, in ems.
  float LineHeight() const { return _lineHeight; }
  // The language that the font is chosen for, as a BCP 47 tag, whose rules break the lines set in
  // it. The Latin fonts serve every language in that alphabet, whose rules are alike.
  const std::string& Language() const { return _language; }

private:
  std::vector<const FontFace*> _faces;
  float _lineHeight;
  std::string _language;
};

}  // namespace perch
