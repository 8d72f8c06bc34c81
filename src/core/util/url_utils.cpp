/*
 * Percent-encodes text one byte at a time, so a multi-byte character becomes several escapes.
 */
#include "core/util/url_utils.h"

#include <fmt/format.h>

namespace perch {

std::string URLUtils::URLEncodeBytes(std::string_view bytes, bool encodePercent) {
  constexpr std::string_view UNRESERVED =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.~";
  std::string text;
  for (char byte : bytes) {
    if (UNRESERVED.find(byte) != std::string_view::npos) {
      text += byte;
    } else {
      // A space gives "%20", or "%2520" when encoded twice. The cast keeps bytes above 127 from
      // being formatted as negative numbers.
      text +=
          fmt::format("{}{:02X}", encodePercent ? "%25" : "%", static_cast<unsigned char>(byte));
    }
  }
  return text;
}

}  // namespace perch
