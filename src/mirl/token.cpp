/*
 * Gives tokens a readable form, for messages and for the text that a script means. Names come from
 * the same macro list as the enumeration, so the two stay in step.
 */
#include "mirl/token.h"

#include <fmt/core.h>

namespace mirl {

std::string_view NameOf(TokenType type) {
#define MIRL_NAME(name) #name,
  static constexpr std::string_view NAMES[] = {MIRL_TOKEN_TYPES(MIRL_NAME)};
#undef MIRL_NAME
  return NAMES[static_cast<int>(type)];
}

std::string Token::Text() const {
  if (type != TokenType::String) return std::string(value);
  std::string text;
  text.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    // Only an escaped backslash or quote loses its backslash. In other pairs, such as \n, both
    // characters are kept, as is a lone backslash at the end.
    if (value[i] == '\\' && i + 1 < value.size() && (value[i + 1] == '\\' || value[i + 1] == '"')) {
      ++i;
    }
    text += value[i];
  }
  return text;
}

std::string Token::ToString() const {
  if (type == TokenType::Dedent || type == TokenType::EndOfInput) {
    return fmt::format("{} at {}:{}", NameOf(type), lineNumber, columnNumber);
  }
  // An indent is shown as the spaces that it adds, whatever white space the source has there.
  const std::string text = type == TokenType::Indent ? std::string(value.size(), ' ') : Text();
  return fmt::format("{} ({}) at {}:{}", NameOf(type), text, lineNumber, columnNumber);
}

}  // namespace mirl
