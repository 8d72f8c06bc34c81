/*
 * Takes option text apart at its brackets, and gives a usable result for malformed text too.
 */
#include "speech/dialogue_helper.h"

#include <charconv>
#include <cmath>

#include "core/util/text_utils.h"
#include "speech/dialogue_config.h"

namespace perch {

DialogueHelper::Parts DialogueHelper::Extract(std::string_view fullLine) {
  const size_t open = fullLine.find('[');
  const size_t close = fullLine.find(']', open);
  // An open of npos makes the second search fail too, so this covers either bracket missing.
  if (close == fullLine.npos) return {std::string(fullLine), std::string(fullLine)};
  return {std::string(fullLine.substr(open + 1, close - open - 1)),
          std::string(fullLine.substr(close + 1))};
}

float DialogueHelper::ExtractSayNothingTimer(std::string_view text) {
  for (std::string piece : TextUtils::Split(text, ' ')) {
    std::erase_if(piece, [](char c) { return c == '[' || c == ']'; });
    const char* end = piece.data() + piece.size();
    float seconds = 0;
    const auto [stop, error] = std::from_chars(piece.data(), end, seconds);
    // The whole piece must be a finite number, so 6 counts but 6s and inf do not.
    if (error == std::errc() && stop == end && std::isfinite(seconds)) return seconds;
  }
  return DialogueConfig::DEFAULT_WAIT_TIME;
}

}  // namespace perch
