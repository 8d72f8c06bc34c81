/*
 * Splits, trims, searches and replaces text byte by byte, which suits UTF-8 as long as the
 * separators are ASCII.
 */
#include "core/util/text_utils.h"

namespace perch {

std::vector<std::string> TextUtils::Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = text.find(separator);
    // With no separator left, end is npos and substr takes all the rest as the last piece.
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

// The result points into the caller's text and must not outlive it.
std::string_view TextUtils::Trim(std::string_view text) {
  constexpr std::string_view SPACES = " \t\r\n";
  const size_t first = text.find_first_not_of(SPACES);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

std::string TextUtils::ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // The bytes of a multi-byte character lie outside A to Z, so they stay whole.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

bool TextUtils::Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string TextUtils::Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty search text would be found at the start forever, without shortening the text.
  while (!from.empty() && Contains(text, from)) {
    const size_t found = text.find(from);
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

}  // namespace perch
