/*
 * Converts text to the UTF-16 that ICU's break iterators read, and hands out those iterators by
 * language. They are made on the first request and stay in a map that belongs to the calling
 * thread, which goes on owning what the callers receive.
 */
#include "engine/text/breakers.h"

#include <unicode/locid.h>

#include <map>
#include <memory>
#include <string>

namespace perch {
namespace {

using Breaker = std::unique_ptr<icu::BreakIterator>;

struct Kinds {
  Breaker lines;
  Breaker words;
  Breaker characters;
};

Kinds& For(std::string_view language) {
  // Map entries do not move when others are added, so the references and pointers given out stay
  // valid as the thread meets more languages.
  thread_local std::map<std::string, Kinds, std::less<>> made;
  const auto found = made.find(language);
  if (found != made.end()) return found->second;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(std::string(language), status);
  const auto make = [&](auto create) {
    // ICU functions do nothing once their status holds an error, so each kind gets a fresh one and
    // can fail alone.
    UErrorCode error = U_ZERO_ERROR;
    Breaker breaker(create(locale, error));
    return U_SUCCESS(error) ? std::move(breaker) : nullptr;
  };
  Kinds kinds{make(&icu::BreakIterator::createLineInstance),
              make(&icu::BreakIterator::createWordInstance),
              make(&icu::BreakIterator::createCharacterInstance)};
  return made.emplace(std::string(language), std::move(kinds)).first->second;
}

}  // namespace

Utf16::Utf16(std::u32string_view text) {
  characterOf.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const bool scalar = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    // Surrogates and values past U+10FFFF become the replacement character, which keeps one entry
    // for each input character.
    units.append(UChar32(scalar ? c : 0xFFFD));
    // Fills in the index for the one or two units just added. A letter, an emoji above U+FFFF and
    // a letter give 0, 1, 1, 2, and the end adds 3.
    characterOf.resize(units.length(), int(i));
  }
  characterOf.push_back(int(text.size()));
}

icu::BreakIterator* Breakers::Lines(std::string_view language) { return For(language).lines.get(); }

icu::BreakIterator* Breakers::Words(std::string_view language) { return For(language).words.get(); }

// Characters are alike in every language.
icu::BreakIterator* Breakers::Characters() { return For("und").characters.get(); }

}  // namespace perch
