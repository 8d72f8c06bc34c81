#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "mirl/token.h"
#include "mirl/value.h"

// The parse tree of a node, which the parser builds and the compiler walks.
namespace mirl {
struct FunctionInfo;
}

namespace mirl::syntax {

struct Expression {
  enum class Type { Value, Variable, FunctionCall };

  Type type = Type::Value;
  Value value;  // The constant, or the name of the variable.
  const FunctionInfo* function = nullptr;
  std::vector<Expression> parameters;
  int depth = 1;
};

struct Statement;
using Statements = std::vector<Statement>;

struct Line {
  std::string text;
};

struct Block {
  Statements statements;
};

struct IfStatement {
  struct Clause {
    std::optional<Expression> expression;  // The else clause has none.
    Statements statements;
  };
  std::vector<Clause> clauses;
};

// [[label|destination]] offers a choice, and [[destination]] jumps at once.
struct OptionStatement {
  std::string destination;
  std::optional<std::string> label;
};

struct AssignmentStatement {
  std::string destinationVariableName;
  TokenType operation;
  Expression valueExpression;
};

struct ShortcutOption {
  int lineNumber = 0;
  std::string label;
  std::optional<Expression> condition;
  Statements statements;
};

struct ShortcutOptionGroup {
  std::vector<ShortcutOption> options;
};

// A command for the game. One that is written as a function call is an Expression instead.
struct CustomCommand {
  std::string clientCommand;
};

struct InterruptStatement {
  std::string name;
};

struct Statement {
  int lineNumber = 0;
  std::variant<Line, Block, IfStatement, OptionStatement, AssignmentStatement, ShortcutOptionGroup,
               CustomCommand, Expression, InterruptStatement>
      content;
};

struct Node {
  std::string name;
  std::optional<std::string> source;
  Statements statements;
};

}  // namespace mirl::syntax
