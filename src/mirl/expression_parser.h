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
  struct Item {
    const Token* token;
    TokenType type;  // An operator's meaning can differ from the type of its token.
    int parameterCount = 0;
  };

public:
  // The lists that the parser works in, which serve all the expressions of a node in turn.
  struct Workspace {
    // Most expressions are short, so this much room is seldom outgrown.
    Workspace() {
      output.reserve(16);
      operators.reserve(16);
      stack.reserve(16);
    }

    std::vector<Item> output, operators;
    std::vector<syntax::Expression> stack;
  };

  static syntax::Expression Parse(TokenReader& reader, const Library& library,
                                  Workspace& workspace);

private:
  ExpressionParser(TokenReader& reader, const Library& library, Workspace& workspace)
      : _reader(reader),
        _library(library),
        _output(workspace.output),
        _operators(workspace.operators),
        _stack(workspace.stack) {
    _output.clear();
    _operators.clear();
    _stack.clear();
  }

  bool ReadToken();
  void PushOperator(const Token& token);
  void NextParameter(const Token& comma);
  void CloseParenthesis(const Token& parenthesis);
  void OutputUpToParenthesis(const Token& at);
  void OutputTopOperator();
  syntax::Expression BuildTree();
  syntax::Expression BuildCall(const Item& item);

  TokenReader& _reader;
  const Library& _library;
  std::vector<Item>& _output;
  std::vector<Item>& _operators;
  std::vector<syntax::Expression>& _stack;
  TokenType _last = TokenType::LeftParen;  // An expression starts as a parenthesis does.
};

}  // namespace mirl
