#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace perch {

struct ParseUtils {
  // Surrounding spaces are fine, and the decimal point is "." in every language.
  static std::optional<float> ParseFloatCultureInvariant(std::string_view text);
  static std::optional<int> ParseIntCultureInvariant(std::string_view text);
  static std::optional<int64_t> ParseLong(std::string_view text);

  // A guess that is good enough to time a beak: in Chinese, Japanese and Korean each character is a
  // syllable, and in the other languages each group of vowels.
  static int SyllableCount(std::string_view word);
  static int SyllableCountLatin(std::string_view word);
  static int SyllableCountChinese(std::string_view word);
  static int SyllableCountKorean(std::string_view word) { return SyllableCountChinese(word); }
  static int SyllableCountJapanese(std::string_view word) { return SyllableCountChinese(word); }
};

}  // namespace perch
