/*
 * Looks ahead in a span of tokens and consumes from its front by narrowing the span, leaving the
 * list itself in place. Failures become a ParseException with the line and column of the token
 * concerned.
 */
#include "mirl/token_reader.h"

#include <fmt/core.h>
#include <algorithm>

#include "mirl/errors.h"

namespace mirl {

bool TokenReader::NextSymbolsAre(Types sequence) const {
  // The size is compared first, since taking more tokens than remain would be undefined.
  return sequence.size() <= _tokens.size() &&
         std::ranges::equal(sequence, _tokens.first(sequence.size()), {}, {}, &Token::type);
}

bool TokenReader::Accept(Types sequence) {
  if (!NextSymbolsAre(sequence)) return false;
  _tokens = _tokens.subspan(sequence.size());
  return true;
}

Token& TokenReader::ExpectSymbol() {
  Token& token = _tokens.front();
  // EndOfInput is never consumed here, so Peek still has a token to return.
  if (token.type == TokenType::EndOfInput) Fail(token, "Unexpected end of input");
  _tokens = _tokens.subspan(1);
  return token;
}

Token& TokenReader::ExpectOneOf(Types types) {
  if (std::ranges::find(types, Peek().type) != types.end()) return ExpectSymbol();
  std::string names;
  for (const TokenType type : types) {
    names += fmt::format("{}{}", names.empty() ? "" : ",", NameOf(type));
  }
  Fail(Peek(), fmt::format("Expected {}, but found {}", names, NameOf(Peek().type)));
}

void TokenReader::Fail(const Token& at, std::string_view message) {
  throw ParseException(fmt::format("Line {}:{}: {}", at.lineNumber, at.columnNumber, message));
}

}  // namespace mirl
