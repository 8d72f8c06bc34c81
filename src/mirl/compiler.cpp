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
  _node = {.name = node.name};
  EmitLabel(RegisterLabel());
  GenerateCode(node.statements);
  // Link options are offered when the node ends.
  if (_optionsPending) {
    EmitShowOptions();
    Emit(RunNode);
  } else {
    Emit(Stop);
  }
  if (node.source) _node.sourceTextStringID = RegisterString(*node.source);
  _node.instructions.shrink_to_fit();
  _program.AddNode(std::move(_node));
}

void Compiler::GenerateCode(const syntax::Statements& statements) {
  for (const syntax::Statement& statement : statements) {
    _statementLine = statement.lineNumber;
    std::visit([this](const auto& content) { GenerateCode(content); }, statement.content);
  }
}

void Compiler::GenerateCode(const syntax::Line& line) {
  Emit(RunLine, RegisterString(line.text), {}, _statementLine);
}

void Compiler::GenerateCode(const syntax::Block& block) { GenerateCode(block.statements); }

void Compiler::GenerateCode(const syntax::IfStatement& statement) {
  const std::string end = RegisterLabel("endif");
  for (const auto& clause : statement.clauses) {
    const std::string skip = RegisterLabel("skipclause");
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
  const std::string end = RegisterLabel("group_end");
  std::vector<std::string> destinations;
  for (const auto& option : group.options) {
    const size_t index = destinations.size();
    destinations.push_back(RegisterLabel("option_" + std::to_string(index + 1)));
    std::string skip;
    if (option.condition) {
      skip = RegisterLabel("conditional_" + std::to_string(index));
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
    Emit(RunCommand, command.clientCommand);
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
    case Value::Type::String: return Emit(PushString, RegisterString(value.AsString()));
    case Value::Type::Bool: return Emit(PushBool, value);
    case Value::Type::Null: return Emit(PushNull);
  }
}

std::string Compiler::RegisterLabel(std::string_view commentary) {
  return ('L' + std::to_string(_labelCount++)).append(commentary);
}

std::string Compiler::RegisterString(std::string text) {
  return _program.RegisterString(std::move(text), _node.name);
}

void Compiler::Emit(ByteCode operation, Value operandA, std::string operandB, int line) {
  _node.instructions.push_back({operation, line, std::move(operandA), std::move(operandB)});
}

void Compiler::EmitLabel(const std::string& label) {
  _node.labels.emplace(label, _node.instructions.size());
  Emit(Label, label);
}

void Compiler::EmitOption(const std::string& label, const std::string& destination, int line) {
  Emit(AddOption, RegisterString(label), destination, line);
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
