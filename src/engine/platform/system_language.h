#pragma once

#include <string>
#include <string_view>

namespace perch {

// The language that the device is set to.
struct SystemLanguage {
  // A lower-case ISO 639 code.
  std::string Code = "en";
  // "Hans" or "Hant" for Chinese, when the locale names or implies one; otherwise empty.
  std::string Script;

  // This game's system language: English until someone assigns another.
  static SystemLanguage& Current();
  static SystemLanguage FromEnvironment();
  // Reads a locale name such as "de_AT.UTF-8" or "zh-Hant-HK".
  static SystemLanguage Parse(std::string_view locale);
};

}  // namespace perch
