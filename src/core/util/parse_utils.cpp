/*
 * Reads numbers without regard to the player's language, and guesses how many syllables a word has
 * by rules that the current language selects.
 */
#include "core/util/parse_utils.h"

#include <algorithm>
#include <charconv>

#include "core/localisation/language.h"
#include "core/util/text_utils.h"
#include "engine/text/unicode.h"

namespace perch {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = TextUtils::Trim(text);
  // A leading plus is removed here because from_chars does not accept one.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // The whole text must be the number: "12px" stops early and fails, as do an empty text and a
  // number too large for its type.
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

}  // namespace

std::optional<float> ParseUtils::ParseFloatCultureInvariant(std::string_view text) {
  return Parse<float>(text);
}

std::optional<int> ParseUtils::ParseIntCultureInvariant(std::string_view text) {
  return Parse<int>(text);
}

std::optional<int64_t> ParseUtils::ParseLong(std::string_view text) { return Parse<int64_t>(text); }

int ParseUtils::SyllableCount(std::string_view word) {
  switch (CurrentLanguage::Get()) {
    case Language::ChineseSimplified:
    case Language::ChineseTraditional: return SyllableCountChinese(word);
    case Language::Korean: return SyllableCountKorean(word);
    case Language::Japanese: return SyllableCountJapanese(word);
    default: return SyllableCountLatin(word);
  }
}

int ParseUtils::SyllableCountChinese(std::string_view word) {
  return static_cast<int>(unicode::Length(word));
}

int ParseUtils::SyllableCountLatin(std::string_view word) {
  const std::string lower = TextUtils::ToLower(TextUtils::Trim(word));
  // This also covers an empty word, so the count is at least 1.
  if (unicode::Length(lower) < 3) return 1;

  int syllables = 0;
  bool afterVowel = false;
  for (char letter : lower) {
    const bool vowel = std::string_view("aeiouy").find(letter) != std::string_view::npos;
    // Only the first vowel of a group counts: "beautiful" has eau, i and u, which makes 3.
    if (vowel && !afterVowel) ++syllables;
    afterVowel = vowel;
  }
  const bool silentEnding = lower.ends_with("e") || lower.ends_with("es") || lower.ends_with("ed");
  // "cake" goes from 2 to 1, while "table" keeps its 2. "The" drops to 0, which the last line
  // lifts back to 1.
  if (silentEnding && !lower.ends_with("le")) --syllables;
  return std::max(syllables, 1);
}

}  // namespace perch
