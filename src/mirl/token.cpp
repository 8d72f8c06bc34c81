#include "mirl/token.h"

#include <fmt/core.h>

namespace mirl {

std::string_view NameOf(TokenType type) {
#define MIRL_NAME(name) #name,
  static constexpr std::string_view NAMES[] = {MIRL_TOKEN_TYPES(MIRL_NAME)};
#undef MIRL_NAME
  return NAMES[static_cast<int>(type)];
}

std::string Token::ToString() const {
  if (type == TokenType::Dedent || type == TokenType::EndOfInput) {
    return fmt::format("{} at {}:{}", NameOf(type), lineNumber, columnNumber);
  }
  return fmt::format("{} ({}) at {}:{}", NameOf(type), value, lineNumber, columnNumber);
}

}  // namespace mirl
