/*
 * Gathers the translations from a locale folder and enters lines into the table with them. Texts
 * are stored by context and English, then by language. A gendered translation has the same English
 * under a context with a suffix such as ":F", which is how AddTo tells whether a line needs one
 * key or three.
 */
#include "words/line_table.h"

#include <algorithm>
#include <array>

namespace perch::words {
namespace {

using Forms = std::array<std::string, 3>;

}  // namespace

Translations::Translations(const Path& locale, const std::string& fileName) {
  for (const Path& file : bake::FilesUnder(locale, ".po")) {
    if (file.filename() != fileName) continue;
    // The folder that holds the file is named for its language.
    const std::string code = file.parent_path().filename();
    for (const PoEntry& entry : ReadPo(file)) {
      // An empty text is left out, so an untranslated entry does not pass for a translation.
      if (!entry.text.empty()) _texts[{entry.context, entry.id}][code] = entry.text;
    }
  }
}

Translations::ByLanguage Translations::Find(const Line& line,
                                            const std::string& contextSuffix) const {
  const auto found = _texts.find({line.context + contextSuffix, line.text});
  return found == _texts.end() ? ByLanguage() : found->second;
}

void Translations::AddTo(LineTable& table, const Line& line) const {
  ByLanguage plain = Find(line, "");
  plain["en"] = line.text;

  const Forms playerForms = {"M", "F", "N"};
  const Forms birdForms = {"BM", "BF", "BN"};
  const auto translated = [&](const std::string& form) { return !Find(line, ":" + form).empty(); };
  const bool byPlayer = std::ranges::any_of(playerForms, translated);
  const bool byBird = std::ranges::any_of(birdForms, translated);
  // This holds across languages: one that follows the player and another that follows the bird
  // clash as well.
  if (byPlayer && byBird) {
    throw bake::SourceError(
        line.file, line.lineInFile,
        "translations of this line follow both the player's and the bird's gender");
  }
  if (!byPlayer && !byBird) {
    table[line.key] = plain;
    return;
  }
  for (const std::string& form : byPlayer ? playerForms : birdForms) {
    ByLanguage& texts = table[line.key + "_" + form] = Find(line, ":" + form);
    // Adds only the languages still missing, so a gendered text is kept and the plain one, English
    // included, fills the gaps.
    texts.insert(plain.begin(), plain.end());
  }
}

}  // namespace perch::words
