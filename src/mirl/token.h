#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirl {

// These names are part of the language: they appear in messages, and they name the functions that
// carry out the operators.
// clang-format off
#define MIRL_TOKEN_TYPES(X) \
  X(Whitespace) X(Indent) X(Dedent) X(EndOfLine) X(EndOfInput) \
  X(Number) X(String) X(BeginCommand) X(EndCommand) X(Variable) \
  X(ShortcutOption) X(OptionStart) X(OptionDelimit) X(OptionEnd) X(If) \
  X(ElseIf) X(Else) X(EndIf) X(Set) X(Interrupt) \
  X(True) X(False) X(Null) X(LeftParen) X(RightParen) \
  X(Comma) X(EqualTo) X(GreaterThan) X(GreaterThanOrEqualTo) X(LessThan) \
  X(LessThanOrEqualTo) X(NotEqualTo) X(Or) X(And) X(Xor) \
  X(Not) X(EqualToOrAssign) X(UnaryMinus) X(Add) X(Minus) \
  X(Multiply) X(Divide) X(AddAssign) X(MinusAssign) X(MultiplyAssign) \
  X(DivideAssign) X(Comment) X(Identifier) X(Text)
// clang-format on

enum class TokenType {
#define MIRL_ENUMERATOR(name) name,
  MIRL_TOKEN_TYPES(MIRL_ENUMERATOR)
#undef MIRL_ENUMERATOR
};

std::string_view NameOf(TokenType type);

struct Token {
  TokenType type;
  int lineNumber = 0;    // Counted from 1.
  int columnNumber = 0;  // The column just after the token's text.
  // A piece of the node's source. A string's is what its quotes hold, with its escapes still in it,
  // and an indent's is as long as the indentation that it adds.
  std::string_view value;

  // The value, with a string's escapes undone.
  std::string Text() const;
  std::string ToString() const;
};

using TokenList = std::vector<Token>;

}  // namespace mirl
