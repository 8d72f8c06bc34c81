#pragma once

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <string_view>
#include <vector>

// ICU's breakers, for line_breaks.cpp and unicode.cpp alone.
namespace perch {

// A text as the breakers read it, with the character that each of its units belongs to.
struct Utf16 {
  icu::UnicodeString units;
  std::vector<int> characterOf;  // One more, for the end.

  explicit Utf16(std::u32string_view text);
};

// The breakers are slow to make, so each thread keeps its own for every language it meets. Each
// is null if ICU could not make it.
struct Breakers {
  static icu::BreakIterator* Lines(std::string_view language);
  static icu::BreakIterator* Words(std::string_view language);
  static icu::BreakIterator* Characters();
};

// Calls `found(character, hard)` for every boundary that the breaker finds, after that character.
template <typename Found>
void EachBoundary(icu::BreakIterator* breaker, const Utf16& text, Found found) {
  if (!breaker) return;
  breaker->setText(text.units);
  for (int32_t unit = breaker->next(); unit != icu::BreakIterator::DONE; unit = breaker->next()) {
    if (unit > 0) found(text.characterOf[unit] - 1, breaker->getRuleStatus() >= UBRK_LINE_HARD);
  }
}

}  // namespace perch
