#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localisation/language.h"

namespace perch {

struct CleanNode {
  std::string Name;
  std::vector<std::string> CleanedLines;
  // Counted from 1.
  std::vector<int> CleanedLineNumbers;
};

// The names and codes of the languages, and a translator's view of a dialogue script.
class LocalisationTools {
public:
  static std::string GetLanguageCodeForLanguage(Language language);
  static std::string GetReadableLanguageName(Language language);
  // Ignores letter case, and gives English for a name that it does not know.
  static Language GetLanguageFromName(std::string_view name);

  // A line without its commands and tags.
  static std::string CleanString(std::string_view line, bool removeOptionSymbol);
  // The lines that need translating, of every node or of the named one.
  static std::vector<CleanNode> CleanNodes(std::string_view script,
                                           std::optional<std::string_view> onlyNode = {});
  // A rough measure of a script's length: the gaps between the words of its spoken lines.
  static int WordCount(std::string_view script);
};

}  // namespace perch
