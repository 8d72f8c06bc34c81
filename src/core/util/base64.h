#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace perch {

// The encoding of RFC 4648, with padding.
struct Base64 {
  static std::string Encode(std::string_view bytes);
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace perch
