#pragma once

#include <map>
#include <string>
#include <utility>

#include "words/sources.h"

namespace perch::words {

// For each line key, its text by language code.
using LineTable = std::map<std::string, std::map<std::string, std::string>>;

// The translations of every language, matched to lines by their context and their English.
class Translations {
public:
  // Reads <locale>/<code>/<fileName> for each language that has one.
  Translations(const Path& locale, const std::string& fileName);

  // Enters the line under its key. When a language genders it, it goes under the three gendered
  // keys instead, and the other languages give their one text to each.
  void AddTo(LineTable& table, const Line& line) const;

private:
  using ByLanguage = std::map<std::string, std::string>;

  ByLanguage Find(const Line& line, const std::string& contextSuffix) const;

  std::map<std::pair<std::string, std::string>, ByLanguage> _texts;
};

}  // namespace perch::words
