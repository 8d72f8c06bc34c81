#include "engine/text/rich_text.h"

#include "engine/text/unicode.h"

namespace perch {
namespace {

constexpr std::u32string_view SIZE_OPEN = U"<size=";
constexpr std::u32string_view SIZE_CLOSE = U"</size>";

// Literals travel as noncharacters, which Unicode sets aside for a program's inner use.
constexpr std::u32string_view MARKUP = U"<>{}[]/";
constexpr char32_t FIRST_LITERAL = 0xFDD0;

// The offset is the index in MARKUP, so "{" at index 2 travels as 0xFDD2. Reordering MARKUP
// changes both directions together.
char32_t Undisguise(char32_t c) {
  return c >= FIRST_LITERAL && c < FIRST_LITERAL + MARKUP.size() ? MARKUP[c - FIRST_LITERAL] : c;
}

// Takes an opening size tag off the front of the text and returns its size, or zero without one.
float TakeSizeTag(std::u32string_view& text) {
  constexpr std::size_t MAX_DIGITS = 3;
  if (!text.starts_with(SIZE_OPEN)) return 0;
  const std::size_t end = text.find_first_not_of(U"0123456789", SIZE_OPEN.size());
  // If only digits follow, `end` is npos, which fails the length test before text[end] is read.
  if (end > SIZE_OPEN.size() + MAX_DIGITS || text[end] != '>') return 0;
  int size = 0;
  for (std::size_t i = SIZE_OPEN.size(); i < end; ++i) size = size * 10 + int(text[i] - '0');
  // "<size=0>" and "<size=>" stay in the text and are shown as typed, because zero also means no
  // tag.
  if (size > 0) text.remove_prefix(end + 1);
  return float(size);
}

}  // namespace

std::vector<RichText::Character> RichText::Parse(std::string_view text) {
  const std::u32string decoded = unicode::Decode(text);
  std::vector<Character> characters;
  // The zero at the bottom is never popped, so back() is valid even after a stray closing tag,
  // which is dropped. Closing a nested tag returns to the size around it.
  std::vector<float> sizes{0};
  for (std::u32string_view rest = decoded; !rest.empty();) {
    if (const float size = TakeSizeTag(rest); size > 0) {
      sizes.push_back(size);
    } else if (rest.starts_with(SIZE_CLOSE)) {
      rest.remove_prefix(SIZE_CLOSE.size());
      if (sizes.size() > 1) sizes.pop_back();
    } else {
      characters.push_back({Undisguise(rest.front()), sizes.back()});
      rest.remove_prefix(1);
    }
  }
  return characters;
}

std::string RichText::Literal(std::string_view text) {
  std::u32string decoded = unicode::Decode(text);
  for (char32_t& c : decoded) {
    if (const auto index = MARKUP.find(c); index != MARKUP.npos) c = FIRST_LITERAL + index;
  }
  return unicode::Encode(decoded);
}

std::string RichText::Plain(std::string_view text) {
  std::u32string plain;
  for (const Character& character : Parse(text)) plain += character.codePoint;
  return unicode::Encode(plain);
}

}  // namespace perch
