#pragma once

#include <vector>

#include "mirl/syntax.h"
#include "mirl/token_reader.h"

namespace mirl {

class Library;

// The operators that an expression may hold, and how each of them binds.
struct Operator {
  enum class Associativity { Left, Right, None };

  struct OperatorInfo {
    Associativity associativity;
    int precedence;  // A higher one binds tighter.
    int arguments;
  };

  static bool IsOperator(TokenType type);
  // Throws ParseException for a token that is no operator.
  static OperatorInfo InfoForOperator(TokenType type);
};

// Parses one expression by operator precedence: the tokens are first put into postfix order, and
// then folded into a tree of calls. It stops at the first token that no expression can hold.
class ExpressionParser {
public:
  static syntax::Expression Parse(TokenReader& reader, const Library& library);

private:
  struct Item {
    const Token* token;
    TokenType type;  // An operator's meaning can differ from the type of its token.
    int parameterCount = 0;
  };

  // Most expressions are short; room for them at once saves growing the lists item by item.
  ExpressionParser(TokenReader& reader, const Library& library)
      : _reader(reader), _library(library) {
    _output.reserve(16);
    _operators.reserve(16);
  }

  bool ReadToken();
  void PushOperator(const Token& token);
  void NextParameter(const Token& comma);
  void CloseParenthesis(const Token& parenthesis);
  void OutputUpToParenthesis(const Token& at);
  void OutputTopOperator();
  syntax::Expression BuildTree() const;
  syntax::Expression BuildCall(const Item& item, std::vector<syntax::Expression>& stack) const;

  TokenReader& _reader;
  const Library& _library;
  std::vector<Item> _output;
  std::vector<Item> _operators;
  TokenType _last = TokenType::LeftParen;  // An expression starts as a parenthesis does.
};

}  // namespace mirl
