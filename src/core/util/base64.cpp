/*
 * Turns bytes into Base64 text and back by shifting them through a small bit buffer, eight bits on
 * one side and six on the other.
 */
#include "core/util/base64.h"

namespace perch {
namespace {

constexpr std::string_view DIGITS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string text;
  unsigned pending = 0;
  int bits = 0;
  for (unsigned char byte : bytes) {
    pending = pending << 8 | byte;
    for (bits += 8; bits >= 6; bits -= 6) text += DIGITS[pending >> (bits - 6) & 63];
  }
  // Zero bits fill up the last digit: "M" is 77, which gives T, then its last two bits give Q, so
  // the text is "TQ==".
  if (bits > 0) text += DIGITS[pending << (6 - bits) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // An "=" anywhere else is no digit and fails below.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

  std::string bytes;
  unsigned pending = 0;
  int bits = 0;
  for (char digit : text) {
    const size_t value = DIGITS.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    pending = pending << 6 | static_cast<unsigned>(value);
    for (bits += 6; bits >= 8; bits -= 8) bytes += static_cast<char>(pending >> (bits - 8));
  }
  return bytes;
}

}  // namespace perch
