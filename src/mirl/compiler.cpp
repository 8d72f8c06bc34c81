/*
 * Turns the syntax tree of a node into stack machine instructions and adds the finished node to
 * the program. CompileNode fills _node, the GenerateCode overloads walk the statements and
 * expressions, and what they produce ends in EmitConstants. Instructions refer to operands by
 * their index in the node's constants, and jumps name a label, so code can jump ahead to a place
 * not yet emitted. Texts are moved out of the tree on the way, so a tree can be compiled once.
 */
#include "mirl/compiler.h"

#include <algorithm>
#include <charconv>

#include "mirl/errors.h"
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

void Compiler::CompileNode(syntax::Node&& node) {
  // Nodes of a file tend to be alike, so each gets the room that the last one needed.
  _node = {.name = node.name, .fileName = _fileName};
  _node.instructions.reserve(_room.instructions);
  _node.sourceLines.reserve(_room.instructions);
  _node.constants.reserve(_room.constants);
  _node.labels.reserve(_room.labels);
  // Instructions before the first statement would otherwise carry a line of the node before.
  _statementLine = 0;
  EmitLabel(RegisterLabel());
  GenerateCode(node.statements);
  // Link options are offered when the node ends.
  if (OptionsPending()) {
    EmitShowOptions();
    Emit(RunNode);
  } else {
    Emit(Stop);
  }
  if (node.source) _node.sourceTextStringID = RegisterString(std::move(*node.source));
  // Ordered by name, so L10 comes before L2. Each label carries its instruction index, so sorting
  // doesn't change where it points.
  std::ranges::sort(_node.labels, {},
                    [this](const Node::Label& label) { return _node.NameOf(label); });
  _room = {_node.instructions.size(), _node.constants.size(), _node.labels.size()};
  _program.AddNode(std::move(_node));
}

// The running number makes the name unique, as in L3endif; the commentary is for the reader. The
// name becomes a constant here, and EmitLabel gives it a place later.
Compiler::Label Compiler::RegisterLabel(std::string_view commentary) {
  char digits[16];
  const char* end = std::to_chars(digits, std::end(digits), _labelCount++).ptr;
  std::string label;
  label.reserve(1 + (end - digits) + commentary.size());
  return {RegisterConstant(label.append(1, 'L').append(digits, end - digits).append(commentary))};
}

void Compiler::GenerateCode(syntax::Statements& statements) {
  for (syntax::Statement& statement : statements) {
    _statementLine = statement.lineNumber;
    std::visit([this](auto& content) { GenerateCode(content); }, statement.content);
  }
}

void Compiler::GenerateCode(syntax::Line& line) {
  Emit(RunLine, RegisterString(std::move(line.text)), {}, _statementLine);
}

void Compiler::GenerateCode(syntax::Block& block) { GenerateCode(block.statements); }

// An if with an else becomes: condition, JumpIfFalse to skip, first body, JumpTo end, skip, Pop,
// second body, JumpTo end, end. A clause without an expression is the else and has no test.
void Compiler::GenerateCode(syntax::IfStatement& statement) {
  const Label end = RegisterLabel("endif");
  for (auto& clause : statement.clauses) {
    const Label skip = RegisterLabel("skipclause");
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

// A link option has no line of its own, so all of a node's links share one key.
void Compiler::GenerateCode(syntax::OptionStatement& link) {
  if (link.label) {
    Emit(AddOption, RegisterString(std::move(*link.label)), link.destination, 0);
  } else {
    Emit(RunNode, link.destination);
  }
}

// For -= the variable is pushed before the value, so it is the left operand. StoreVariable leaves
// the value on the stack, hence the Pop.
void Compiler::GenerateCode(syntax::AssignmentStatement& assignment) {
  const auto operation = OperatorOf(assignment.operation);
  if (operation) Emit(PushVariable, assignment.destinationVariableName);
  GenerateCode(assignment.valueExpression);
  if (operation) Emit(CallFunc, std::string(NameOf(*operation)));
  Emit(StoreVariable, assignment.destinationVariableName);
  Emit(Pop);
}

void Compiler::GenerateCode(syntax::ShortcutOptionGroup& group) {
  const Label end = RegisterLabel("group_end");
  std::vector<Label> destinations;
  destinations.reserve(group.options.size());
  for (size_t n = 0; n < group.options.size(); ++n) {
    syntax::ShortcutOption& option = group.options[n];
    destinations.push_back(RegisterLabel("option_" + std::to_string(n + 1)));
    Label skip{};
    if (option.condition) {
      skip = RegisterLabel("conditional_" + std::to_string(n));
      GenerateCode(*option.condition);
      Emit(JumpIfFalse, skip);
    }
    // The label is already a constant, so its index is used directly instead of registering the
    // name twice.
    EmitConstants(AddOption, RegisterConstant(RegisterString(std::move(option.label))),
                  destinations.back().constant, option.lineNumber);
    // The label is reached whether the condition held or not, so one Pop drops the tested value on
    // both paths.
    if (option.condition) {
      EmitLabel(skip);
      Emit(Pop);
    }
  }
  EmitShowOptions();
  // Has no operand, since the target depends on the option chosen at run time. The bodies all meet
  // at end, where one Pop clears up.
  Emit(Jump);
  for (size_t n = 0; n < destinations.size(); ++n) {
    EmitLabel(destinations[n]);
    GenerateCode(group.options[n].statements);
    Emit(JumpTo, end);
  }
  EmitLabel(end);
  Emit(Pop);
}

void Compiler::GenerateCode(syntax::CustomCommand& command) {
  if (command.clientCommand == "stop") {
    Emit(Stop);
  } else if (command.clientCommand == "shuffleNextOptions") {
    EmitShuffle(true);
  } else {
    Emit(RunCommand, command.clientCommand);
  }
}

void Compiler::GenerateCode(syntax::InterruptStatement& interrupt) {
  Emit(RunInterrupt, interrupt.name, {}, _statementLine);
}

void Compiler::GenerateCode(syntax::Expression& expression) {
  switch (expression.type) {
    case syntax::Expression::Type::Value: return GenerateValue(expression.value);
    case syntax::Expression::Type::Variable: return Emit(PushVariable, expression.value);
    case syntax::Expression::Type::FunctionCall:
      // Arguments go on the stack from left to right. A function that takes any number of them
      // also gets the count, pushed last.
      for (auto& parameter : expression.parameters) GenerateCode(parameter);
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

std::string Compiler::RegisterString(std::string text) {
  return _program.RegisterString(std::move(text), _node.name);
}

int Compiler::RegisterConstant(Value&& value) {
  if (value.Kind() == Value::Type::Null) return Instruction::NONE;
  _node.constants.push_back(std::move(value));
  return std::ssize(_node.constants) - 1;
}

void Compiler::Emit(ByteCode operation, Value operandA, Value operandB, int line) {
  // Registered one after the other, as the order of a call's arguments is not fixed.
  const int a = RegisterConstant(std::move(operandA));
  EmitConstants(operation, a, RegisterConstant(std::move(operandB)), line);
}

void Compiler::EmitConstants(ByteCode operation, int operandA, int operandB, int line) {
  // The two lists run in step: sourceLines[i] is the statement line of instructions[i].
  _node.instructions.push_back({operation, line, operandA, operandB});
  _node.sourceLines.push_back(_statementLine);
}

void Compiler::EmitLabel(Label label) {
  // The size before the Emit is the index of the Label instruction itself.
  _node.labels.push_back({label.constant, static_cast<int>(_node.instructions.size())});
  Emit(ByteCode::Label, label);
}

void Compiler::EmitShowOptions() {
  Emit(ShowOptions);
  // shuffleNextOptions holds for one set. The flag is raised while compiling, and the next
  // ShowOptions is followed by code that turns shuffling off, which lowers the flag again.
  if (_flags.DisableShuffleOptionsAfterNextSet) EmitShuffle(false);
}

void Compiler::EmitShuffle(bool shuffle) {
  Emit(PushBool, shuffle);
  Emit(StoreVariable, SHUFFLE_OPTIONS_VARIABLE);
  Emit(Pop);
  _flags.DisableShuffleOptionsAfterNextSet = shuffle;
}

// Options are pending when an option was added after the last set that was offered.
bool Compiler::OptionsPending() const {
  // Searched from the end: AddOption, ShowOptions, RunLine finds ShowOptions first, so nothing is
  // pending.
  const auto last = std::ranges::find_if(
      _node.instructions.rbegin(), _node.instructions.rend(), [](const Instruction& instruction) {
        return instruction.operation == AddOption || instruction.operation == ShowOptions;
      });
  return last != _node.instructions.rend() && last->operation == AddOption;
}

}  // namespace mirl
