#include "mirl/text.h"

#include <algorithm>
#include <charconv>
#include <compare>
#include <vector>

namespace mirl::text {
namespace {

struct Character {
  char32_t code;
  size_t bytes;
};

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

Character First(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {lead, 1};
  const size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || bytes > text.size()) return {0xFFFD, 1};
  char32_t code = lead & (0x7F >> bytes);
  for (size_t i = 1; i < bytes; ++i) {
    if (!IsContinuation(text[i])) return {0xFFFD, 1};
    code = code << 6 | (text[i] & 0x3F);
  }
  return {code, bytes};
}

bool IsSpace(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

size_t LeadingSpace(std::string_view text) {
  size_t length = 0;
  while (length < text.size()) {
    const Character next = First(text.substr(length));
    if (!IsSpace(next.code)) break;
    length += next.bytes;
  }
  return length;
}

std::string_view Trim(std::string_view text) {
  text.remove_prefix(LeadingSpace(text));
  size_t end = 0;
  for (size_t at = 0; at < text.size();) {
    const Character next = First(text.substr(at));
    at += next.bytes;
    if (!IsSpace(next.code)) end = at;
  }
  return text.substr(0, end);
}

bool StartsWithWordCharacter(std::string_view text) {
  if (text.empty()) return false;
  const char32_t c = First(text).code;
  if (c < 0x80) return c == '_' || (c >= '0' && c <= '9') || ((c | 32) >= 'a' && (c | 32) <= 'z');
  // Beyond ASCII, whatever lies outside the blocks of punctuation and symbols counts as a letter.
  const bool symbol = c < 0xC0 || (c >= 0x2000 && c < 0x2C00) || (c >= 0x3000 && c < 0x3040);
  return !symbol && c < 0xFFFD;
}

int Width(std::string_view text) {
  int width = 0;
  for (const char byte : text) {
    width += !IsContinuation(byte) + (static_cast<unsigned char>(byte) >= 0xF0);
  }
  return width;
}

bool IsAscii(std::string_view text) {
  // No early exit, so that the loop is done many bytes at a time.
  unsigned char all = 0;
  for (const char byte : text) all |= static_cast<unsigned char>(byte);
  return all < 0x80;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
    return;
  }
  const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  text += static_cast<char>(0xFF80 >> following | character >> 6 * following);
  for (int i = following - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

namespace {

// The letters that the accented Latin letters from U+00C0 to U+017F are made of, with their case.
// A letter such as Æ is made of two, and a symbol such as × of none.
constexpr std::string_view LATIN_LETTERS =
    "A A A A A A AE C E E E E I I I I D N O O O O O - O U U U U Y TH ss "
    "a a a a a a ae c e e e e i i i i d n o o o o o - o u u u u y th y "
    "A a A a A a C c C c C c C c D d D d E e E e E e E e E e G g G g G g G g H h H h "
    "I i I i I i I i I i IJ ij J j K k k L l L l L l L l L l N n N n N n n N n "
    "O o O o O o OE oe R r R r R r S s S s S s S s T t T t T t U u U u U u U u U u U u "
    "W w Y y Y Z z Z z Z z s";
constexpr char32_t FIRST_LATIN = 0xC0;

const std::vector<std::string_view>& LatinLetters() {
  static const std::vector<std::string_view> letters = [] {
    std::vector<std::string_view> split;
    for (size_t start = 0; start < LATIN_LETTERS.size();) {
      const size_t end = std::min(LATIN_LETTERS.find(' ', start), LATIN_LETTERS.size());
      const std::string_view letter = LATIN_LETTERS.substr(start, end - start);
      split.push_back(letter == "-" ? "" : letter);
      start = end + 1;
    }
    return split;
  }();
  return letters;
}

// One character's weight at each level of the ordering: what it is, then its accent, then its
// case.
struct Weights {
  char32_t primary;
  char32_t accent;
  bool upper;
};

// A dictionary puts spaces and punctuation first, then digits, then letters, and then whatever
// other scripts there are, in the order of their code points.
constexpr char32_t DIGITS = 0x100, LETTERS = 0x200, OTHERS = 0x300;

void AddWeights(std::vector<Weights>& into, char32_t c) {
  const auto& latin = LatinLetters();
  if (c >= FIRST_LATIN && c - FIRST_LATIN < latin.size()) {
    for (const char letter : latin[c - FIRST_LATIN]) {
      const char lower = static_cast<char>(letter | 32);
      into.push_back({LETTERS + static_cast<char32_t>(lower), c, letter != lower});
    }
  } else if (c < 0x80 && ((c | 32) >= 'a' && (c | 32) <= 'z')) {
    into.push_back({LETTERS + (c | 32), 0, (c | 32) != c});
  } else if (c >= '0' && c <= '9') {
    into.push_back({DIGITS + c, 0, false});
  } else {
    into.push_back({c < 0x80 ? c : OTHERS + c, 0, false});
  }
}

std::vector<Weights> WeightsOf(std::string_view text) {
  std::vector<Weights> weights;
  while (!text.empty()) {
    const Character next = First(text);
    AddWeights(weights, next.code);
    text.remove_prefix(next.bytes);
  }
  return weights;
}

template <class Key>
int CompareBy(const std::vector<Weights>& a, const std::vector<Weights>& b, Key key) {
  const auto order = std::lexicographical_compare_three_way(
      a.begin(), a.end(), b.begin(), b.end(),
      [&](const Weights& x, const Weights& y) { return key(x) <=> key(y); });
  return (order > 0) - (order < 0);
}

}  // namespace

int Collate(std::string_view a, std::string_view b) {
  const auto first = WeightsOf(a), second = WeightsOf(b);
  if (const int byLetter = CompareBy(first, second, [](const Weights& w) { return w.primary; })) {
    return byLetter;
  }
  if (const int byAccent = CompareBy(first, second, [](const Weights& w) { return w.accent; })) {
    return byAccent;
  }
  if (const int byCase = CompareBy(first, second, [](const Weights& w) { return w.upper; })) {
    return byCase;
  }
  // Texts that differ only in what the levels pass over, such as a broken byte, still differ.
  return (a > b) - (a < b);
}

std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // This keeps out a second sign, and the words that from_chars would take for numbers.
  if (text.find_first_of("0123456789.") != 0) return std::nullopt;
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return negative ? -number : number;
}

}  // namespace mirl::text
