#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace perch {

// Small operations on UTF-8 text.
struct TextUtils {
  // Empty pieces stay, so there is always one more piece than there are separators.
  static std::vector<std::string> Split(std::string_view text, char separator);
  static std::string_view Trim(std::string_view text);
  // Only the letters A to Z change.
  static std::string ToLower(std::string_view text);
  static bool Contains(std::string_view text, std::string_view part);
  // In one pass: a replacement is never searched again.
  static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
};

}  // namespace perch
