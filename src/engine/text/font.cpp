/*
 * Builds every font by name over a shared set of faces, and finds fonts by name and faces by
 * character. A font's faces are asked in order, so their order decides who draws a character that
 * several of them have. Making a face only stores its settings; its file is opened when it is
 * first asked about a character.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/app.h"
#include "engine/text/font_face.h"

namespace perch {
namespace {

// Every font of one App, over faces that they share.
class FontLibrary {
public:
  FontLibrary() {
    const FontFace* serif = AddFace("truetype/vollkorn/Vollkorn-Medium.ttf", {});
    const FontFace* italic = AddFace("truetype/vollkorn/Vollkorn-MediumItalic.ttf", {});
    const FontFace* sans = AddFace("truetype/quicksand/Quicksand-Bold.ttf", {.embolden = 0.012f});

    // In the order of the faces in the collections. Each face covers all four languages, and
    // differs only in the regional forms it prefers.
    int index = 0;
    const std::pair<const char*, const char*> languages[] = {{"Japanese", "ja"},
                                                             {"Korean", "ko"},
                                                             {"ChineseSimplified", "zh-Hans"},
                                                             {"ChineseTraditional", "zh-Hant"}};
    for (const auto& [language, tag] : languages) {
      const FontFace* wideSerif = AddFace("opentype/noto/NotoSerifCJK-Regular.ttc",
                                          {.index = index, .scale = 0.88f, .embolden = 0.009f});
      const FontFace* wideSans =
          AddFace("opentype/noto/NotoSansCJK-Bold.ttc", {.index = index, .scale = 0.9f});
      // The wide face leads here, so it also draws the Latin letters it has. The English fonts
      // below turn the order round.
      _fonts.emplace(std::string("Fonts/") + language + "/Regular",
                     Font({wideSerif, serif}, 1.27f, tag));
      _fonts.emplace(std::string("Fonts/") + language + "/Bold",
                     Font({wideSans, sans, serif}, 1.26f, tag));
      // The English fonts are made once, on the first pass, so their wide faces are those of index
      // 0 and Han characters in them take the Japanese forms. The index moves on after the test,
      // ready for the next language.
      if (index++ > 0) continue;
      _fonts.emplace(Font::REGULAR, Font({serif, wideSerif}, 1.2f, "en"));
      _fonts.emplace(Font::ITALIC, Font({italic, wideSerif}, 1.2f, "en"));
      _fonts.emplace(Font::BOLD, Font({sans, wideSans, serif}, 1.14f, "en"));
    }
  }

  const Font* Find(std::string_view name) const {
    const auto found = _fonts.find(name);
    return found == _fonts.end() ? nullptr : &found->second;
  }

private:
  // The path is taken relative to the system's font directory.
  const FontFace* AddFace(std::string_view file, FontFace::Settings settings) {
    settings.file = std::filesystem::path("/usr/share/fonts") / file;
    return &_faces.emplace_back(std::move(settings));
  }

  // Fonts hold plain pointers to these faces. A deque leaves its elements in place when it grows
  // at the end, where a vector would move them and leave the pointers dangling.
  std::deque<FontFace> _faces;
  std::map<std::string, Font, std::less<>> _fonts;
};

}  // namespace

const Font* Font::Load(std::string_view name) {
  return App::Current().Get<FontLibrary>().Find(name);
}

// There must be at least one face, since MainFace takes the first without looking.
Font::Font(std::vector<const FontFace*> faces, float lineHeight, std::string language)
    : _faces(std::move(faces)), _lineHeight(lineHeight), _language(std::move(language)) {}

const FontFace* Font::FaceFor(char32_t c) const {
  // Has opens a face's file, and the search stops at the first match, so a later face stays unread
  // until the ones before it lack a character. A file that cannot be opened throws from here.
  const auto found = std::ranges::find_if(_faces, [c](const auto* face) { return face->Has(c); });
  return found == _faces.end() ? nullptr : *found;
}

}  // namespace perch
