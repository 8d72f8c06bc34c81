#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace perch {

// One language that the device asks for.
struct SystemLanguage {
  // A lower-case ISO 639 code.
  std::string Code = "en";
  // "Hans" or "Hant" for Chinese, when the locale names or implies one; otherwise empty.
  std::string Script;

  // Reads a locale name such as "de_AT.UTF-8" or "zh-Hant-HK".
  static SystemLanguage Parse(std::string_view locale);
};

// The languages that the device is set to, the most wanted first. A game uses the first of them
// that it has, and English when it has none.
struct SystemLanguages {
  std::vector<SystemLanguage> Preferred{SystemLanguage{}};

  // This game's system languages: English alone until someone assigns others.
  static SystemLanguages& Current();
  // LANGUAGE lists the languages in order of preference, and comes before the locale, which names
  // one. A LANGUAGE that names none that the game has means English, not the locale's language.
  static SystemLanguages FromEnvironment();
  // Reads a list such as LANGUAGE holds, "pt_BR:fr:en"; empty entries are skipped.
  static SystemLanguages Parse(std::string_view list);
};

}  // namespace perch
