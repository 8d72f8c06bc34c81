#pragma once

#include <initializer_list>
#include <span>

#include "mirl/token.h"

namespace mirl {

// A place in a list of tokens, with the look-ahead that the parsers need. The list ends with
// EndOfInput, and the reader never moves past that.
class TokenReader {
public:
  using Types = std::initializer_list<TokenType>;

  explicit TokenReader(std::span<Token> tokens) : _tokens(tokens) {}

  const Token& Peek() const { return _tokens.front(); }
  bool NextSymbolIs(TokenType type) const { return Peek().type == type; }
  bool NextSymbolsAre(Types sequence) const;
  // Consumes the sequence if it comes next.
  bool Accept(Types sequence);

  // Each of these consumes a token or throws ParseException. The caller may take its text.
  Token& ExpectSymbol();
  Token& ExpectSymbol(TokenType type) { return ExpectOneOf({type}); }
  Token& ExpectOneOf(Types types);

  [[noreturn]] static void Fail(const Token& at, std::string_view message);

private:
  std::span<Token> _tokens;
};

}  // namespace mirl
