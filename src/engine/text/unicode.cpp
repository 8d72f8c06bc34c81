/*
 * Converts between UTF-8 and code points, and measures and cuts text by whole characters as a
 * reader sees them. Length and Truncate decode first, then ask CharacterStarts for a flag per code
 * point and one more for the end, and count on those flags. DropLast is built from these two,
 * while Trim goes by code points alone.
 */
#include "engine/text/unicode.h"

#include <hb.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

#include "engine/text/breakers.h"

namespace perch::unicode {
namespace {

constexpr char32_t JOINER = 0x200D;

hb_unicode_general_category_t Category(char32_t c) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

}  // namespace

std::u32string Decode(std::string_view text) {
  // A sequence cut off by the end of the text can be mended only when something follows it.
  const std::string padded = std::string(text) + ' ';
  std::string valid;
  utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
  std::u32string decoded;
  // The added space is the last byte of the mended text, so stopping one byte short drops it
  // again. The unchecked conversion will do because replace_invalid has left only valid sequences.
  utf8::unchecked::utf8to32(valid.begin(), valid.end() - 1, std::back_inserter(decoded));
  return decoded;
}

std::string Encode(std::u32string_view text) {
  std::string encoded;
  // Nothing is checked here, so the text must already hold valid code points, as the result of
  // Decode does.
  utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
  return encoded;
}

bool IsSpace(char32_t c) {
  // Tab to carriage return are control characters by category, so they need a range of their own.
  return (c >= '\t' && c <= '\r') || Category(c) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

bool IsPunctuation(char32_t c) {
  // The seven categories of punctuation lie side by side.
  return Category(c) >= HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION &&
         Category(c) <= HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION;
}

bool IsAttached(char32_t c) {
  // These vowels and finals are letters by category, and skin tones are symbols, so the tests for
  // marks below would miss both.
  const bool hangulVowelOrFinal = c >= 0x1160 && c <= 0x11FF;
  const bool skinTone = c >= 0x1F3FB && c <= 0x1F3FF;
  const auto category = Category(c);
  return c == JOINER || hangulVowelOrFinal || skinTone ||
         category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

std::vector<bool> CharacterStarts(std::u32string_view text) {
  // The extra flag stands for the end, and it also lets starts[0] be set when the text is empty. A
  // letter, its combining accent and another letter give true, false, true, true.
  std::vector<bool> starts(text.size() + 1);
  starts[0] = true;
  icu::BreakIterator* breaker = Breakers::Characters();
  if (breaker) {
    EachBoundary(breaker, Utf16(text), [&](int i, bool) { starts[i + 1] = true; });
    return starts;
  }
  // Without a breaker, a code point begins a character unless it is attached or comes straight
  // after a joiner.
  for (std::size_t i = 1; i < text.size(); ++i) {
    starts[i] = !IsAttached(text[i]) && text[i - 1] != JOINER;
  }
  starts.back() = true;
  return starts;
}

std::size_t Length(std::string_view text) {
  const std::u32string decoded = Decode(text);
  const std::vector<bool> starts = CharacterStarts(decoded);
  // The end's flag is left out of the count, so an empty text has length 0.
  return std::count(starts.begin(), starts.end() - 1, true);
}

std::string Truncate(std::string_view text, std::size_t length) {
  std::u32string decoded = Decode(text);
  const std::vector<bool> starts = CharacterStarts(decoded);
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    // The length counts down only where a character begins, and the cut falls at the first one too
    // many. For "abc" and 2 it goes 2, 1, 0 and cuts at index 2. A shorter text runs through
    // uncut.
    if (starts[i] && length-- == 0) {
      decoded.resize(i);
      break;
    }
  }
  return Encode(decoded);
}

std::string DropLast(std::string_view text) {
  // The test for empty text keeps 0 - 1 from wrapping round to a huge unsigned length.
  return text.empty() ? std::string() : Truncate(text, Length(text) - 1);
}

std::string Trim(std::string_view text) {
  std::u32string decoded = Decode(text);
  while (!decoded.empty() && IsSpace(decoded.back())) decoded.pop_back();
  decoded.erase(decoded.begin(), std::find_if_not(decoded.begin(), decoded.end(), IsSpace));
  return Encode(decoded);
}

}  // namespace perch::unicode
