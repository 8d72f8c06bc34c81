#include "mirl/compiler.h"

#include "mirl/library.h"

namespace mirl {
namespace {

using enum ByteCode;

// The operator that an assignment such as += applies to the variable first.
std::optional<TokenType> OperatorOf(TokenType assignment) {
  switch (assignment) {
    case TokenType::AddAssign: return TokenType::Add;
    case TokenType::MinusAssign: return TokenType::Minus;
    case TokenType::MultiplyAssign: return TokenType::Multiply;
    case TokenType::DivideAssign: return TokenType::Divide;
    default: return std::nullopt;
  }
}

}  // namespace

void Compiler::CompileNode(const syntax::Node& node) {
  _node.instructions.clear();
  _node.constants.resize(1);
  _node.labels.clear();
  EmitLabel(RegisterLabel());
  GenerateCode(node.statements);
  // Link options are offered when the node ends.
  if (_optionsPending) {
    EmitShowOptions();
    Emit(RunNode);
  } else {
    Emit(Stop);
  }
  // The finished node gets lists of just its size, and ours keep their room for the next one.
  _program.AddNode(
      {node.name,
       _node.instructions,
       {std::move_iterator(_node.constants.begin()), std::move_iterator(_node.constants.end())},
       _node.labels,
       node.source});
}

void Compiler::GenerateCode(const syntax::Statements& statements) {
  for (const syntax::Statement& statement : statements) {
    _statementLine = statement.lineNumber;
    std::visit([this](const auto& content) { GenerateCode(content); }, statement.content);
  }
}

void Compiler::GenerateCode(const syntax::Line& line) {
  Emit(RunLine, line.text, {}, _statementLine);
}

void Compiler::GenerateCode(const syntax::Block& block) { GenerateCode(block.statements); }

void Compiler::GenerateCode(const syntax::IfStatement& statement) {
  const int end = RegisterLabel();
  for (const auto& clause : statement.clauses) {
    const int skip = RegisterLabel();
    if (clause.expression) {
      GenerateCode(*clause.expression);
      Emit(JumpIfFalse, skip);
    }
    GenerateCode(clause.statements);
    Emit(JumpTo, end);
    if (clause.expression) {
      EmitLabel(skip);
      Emit(Pop);
    }
  }
  EmitLabel(end);
}

void Compiler::GenerateCode(const syntax::OptionStatement& link) {
  if (link.label) {
    EmitOption(*link.label, link.destination, 0);
  } else {
    Emit(RunNode, link.destination);
  }
}

void Compiler::GenerateCode(const syntax::AssignmentStatement& assignment) {
  const auto operation = OperatorOf(assignment.operation);
  if (operation) Emit(PushVariable, assignment.destinationVariableName);
  GenerateCode(assignment.valueExpression);
  if (operation) Emit(CallFunc, std::string(NameOf(*operation)));
  Emit(StoreVariable, assignment.destinationVariableName);
  Emit(Pop);
}

void Compiler::GenerateCode(const syntax::ShortcutOptionGroup& group) {
  const int end = RegisterLabel();
  std::vector<int> destinations;
  for (const auto& option : group.options) {
    destinations.push_back(RegisterLabel());
    const int skip = RegisterLabel();
    if (option.condition) {
      GenerateCode(*option.condition);
      Emit(JumpIfFalse, skip);
    }
    EmitOption(option.label, destinations.back(), option.lineNumber);
    if (option.condition) {
      EmitLabel(skip);
      Emit(Pop);
    }
  }
  EmitShowOptions();
  Emit(Jump);
  for (size_t i = 0; i < destinations.size(); ++i) {
    EmitLabel(destinations[i]);
    GenerateCode(group.options[i].statements);
    Emit(JumpTo, end);
  }
  EmitLabel(end);
  Emit(Pop);
}

void Compiler::GenerateCode(const syntax::CustomCommand& command) {
  if (command.clientCommand == "stop") {
    Emit(Stop);
  } else if (command.clientCommand == "shuffleNextOptions") {
    EmitShuffle(true);
  } else {
    Emit(RunCommand, command.clientCommand, {}, _statementLine);
  }
}

void Compiler::GenerateCode(const syntax::InterruptStatement& interrupt) {
  Emit(RunInterrupt, interrupt.name, {}, _statementLine);
}

void Compiler::GenerateCode(const syntax::Expression& expression) {
  switch (expression.type) {
    case syntax::Expression::Type::Value: return GenerateValue(expression.value);
    case syntax::Expression::Type::Variable: return Emit(PushVariable, expression.value);
    case syntax::Expression::Type::FunctionCall:
      for (const auto& parameter : expression.parameters) GenerateCode(parameter);
      if (expression.function->paramCount == FunctionInfo::ANY_COUNT) {
        Emit(PushNumber, static_cast<int>(expression.parameters.size()));
      }
      return Emit(CallFunc, expression.function->name);
  }
}

void Compiler::GenerateValue(const Value& value) {
  switch (value.Kind()) {
    case Value::Type::Number: return Emit(PushNumber, value);
    case Value::Type::String: return Emit(PushString, value);
    case Value::Type::Bool: return Emit(PushBool, value);
    case Value::Type::Null: return Emit(PushNull);
  }
}

int Compiler::RegisterLabel() {
  _node.labels.emplace_back();
  return std::ssize(_node.labels) - 1;
}

int Compiler::RegisterConstant(Value value) {
  if (value.Kind() == Value::Type::Null) return Instruction::NONE;
  _node.constants.push_back(std::move(value));
  return std::ssize(_node.constants) - 1;
}

void Compiler::Emit(ByteCode operation, Value operandA, Value operandB, int line) {
  _node.instructions.push_back({operation, line, RegisterConstant(std::move(operandA)),
                                RegisterConstant(std::move(operandB))});
}

void Compiler::EmitLabel(int label) {
  _node.labels[label] = _node.instructions.size();
  Emit(Label);
}

void Compiler::EmitOption(const std::string& text, Value destination, int line) {
  Emit(AddOption, text, std::move(destination), line);
  _optionsPending = true;
}

void Compiler::EmitShowOptions() {
  Emit(ShowOptions);
  _optionsPending = false;
  if (_disableShuffleOptionsAfterNextSet) EmitShuffle(false);
}

void Compiler::EmitShuffle(bool shuffle) {
  Emit(PushBool, shuffle);
  Emit(StoreVariable, SHUFFLE_OPTIONS_VARIABLE);
  Emit(Pop);
  _disableShuffleOptionsAfterNextSet = shuffle;
}

}  // namespace mirl
