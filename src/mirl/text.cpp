#include "mirl/text.h"

#include <charconv>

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
