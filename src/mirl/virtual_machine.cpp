#include "mirl/virtual_machine.h"

#include <fmt/core.h>

#include "mirl/dialogue.h"
#include "mirl/errors.h"

namespace mirl {

void VirtualMachine::SetNode(const std::string& name) {
  const Node* node = _program->FindNode(name);
  Stop();
  if (!node) return _dialogue.LogErrorMessage("No node named " + name);
  _dialogue.LogDebugMessage("Running node " + name);
  _dialogue.continuity.SetValue(SHUFFLE_OPTIONS_VARIABLE, false);
  _state.node = node;
  _executionState = ExecutionState::Running;
}

void VirtualMachine::Stop() {
  _state = {};
  _executionState = ExecutionState::Stopped;
}

std::optional<RunnerResult> VirtualMachine::Next() {
  if (_executionState == ExecutionState::WaitingOnOptionSelection) {
    _dialogue.LogErrorMessage(
        "Cannot continue running dialogue. Still waiting on option selection.");
    Stop();
  }
  // Every jump within a node leads forwards, and every node ends with a result, so this ends too.
  while (_executionState == ExecutionState::Running) {
    if (auto result = Execute(_state.node->instructions.at(_state.programCounter++))) return result;
  }
  return std::nullopt;
}

std::optional<RunnerResult> VirtualMachine::Execute(const Instruction& instruction) {
  const Value& a = _state.node->OperandA(instruction);
  switch (instruction.operation) {
    case ByteCode::Label: break;
    case ByteCode::JumpTo: JumpTo(a); break;
    case ByteCode::Jump: JumpTo(Top()); break;
    case ByteCode::JumpIfFalse:
      if (!Top().AsBool()) JumpTo(a);
      break;
    case ByteCode::PushString:
    case ByteCode::PushNumber:
    case ByteCode::PushBool:
    case ByteCode::PushNull: _state.stack.push_back(a); break;
    case ByteCode::Pop: Pop(); break;
    case ByteCode::CallFunc: CallFunction(a.AsString()); break;
    case ByteCode::PushVariable:
      _state.stack.push_back(_dialogue.continuity.GetValue(a.AsString()));
      break;
    case ByteCode::StoreVariable: _dialogue.continuity.SetValue(a.AsString(), Top()); break;
    case ByteCode::AddOption: _state.currentOptions.push_back(&instruction); break;
    case ByteCode::ShowOptions: return ShowOptions();
    case ByteCode::RunLine:
      return LineResult{{KeyOf(instruction), TextOf(instruction), instruction.lineNumber}};
    case ByteCode::RunCommand: return CommandResult{a.AsString()};
    case ByteCode::RunInterrupt: return InterruptResult{a.AsString(), instruction.lineNumber};
    case ByteCode::RunNode: return CompleteNode((a.AsBool() ? a : Top()).AsString());
    case ByteCode::Stop: return CompleteNode("");
  }
  return std::nullopt;
}

RunnerResult VirtualMachine::ShowOptions() {
  auto& offered = _state.currentOptions;
  if (offered.empty()) return CompleteNode("");

  const Value shuffle = _dialogue.continuity.GetValue(SHUFFLE_OPTIONS_VARIABLE);
  if (shuffle.Kind() == Value::Type::Bool && shuffle.AsBool()) {
    for (int i = 0, count = std::ssize(offered); i < count; ++i) {
      std::swap(offered[i], offered[i + _dialogue.RandomBelow(count - i)]);
    }
  }

  Options options;
  for (const Instruction* option : offered) {
    options.optionKeys.push_back(KeyOf(*option));
    options.options.push_back(TextOf(*option));
    options.steps.push_back(option->lineNumber);
  }
  _executionState = ExecutionState::WaitingOnOptionSelection;
  return OptionSetResult{std::move(options), [weak = weak_from_this()](int index) {
                           if (const auto machine = weak.lock()) machine->Choose(index);
                         }};
}

void VirtualMachine::Choose(int index) {
  if (_executionState != ExecutionState::WaitingOnOptionSelection) return;
  if (index < 0 || index >= std::ssize(_state.currentOptions)) {
    throw MirlException(fmt::format("There is no option {} in node {}", index, CurrentNodeName()));
  }
  const int counter = static_cast<int>(_state.programCounter) - 1;
  _dialogue.ChosenOptions[CurrentNodeName()].push_back({counter, index});
  _dialogue.LogDebugMessage(
      fmt::format("<color=purple>ADDING AT: {} at counter {} option {}</color>", CurrentNodeName(),
                  counter, index));
  _state.stack.push_back(_state.node->OperandB(*_state.currentOptions[index]));
  _state.currentOptions.clear();
  _executionState = ExecutionState::Running;
}

RunnerResult VirtualMachine::CompleteNode(const std::string& nextNode) {
  _dialogue.visitedNodeNames.insert(CurrentNodeName());
  if (nextNode.empty()) {
    Stop();
    _dialogue.LogDebugMessage("Run complete.");
  } else {
    SetNode(nextNode);
  }
  return NodeCompleteResult{nextNode};
}

void VirtualMachine::CallFunction(const std::string& name) {
  const FunctionInfo& function = _dialogue.library.GetFunction(name);
  const bool counted = function.paramCount == FunctionInfo::ANY_COUNT;
  std::vector<Value> parameters(counted ? static_cast<int>(Pop().AsNumber()) : function.paramCount);
  for (size_t i = parameters.size(); i > 0; --i) parameters[i - 1] = Pop();
  _state.stack.push_back(function.InvokeWithArray(parameters));
}

void VirtualMachine::JumpTo(const Value& label) {
  // A link option that strays into a set of shortcut options gives a node's name here.
  if (label.Kind() != Value::Type::Number) {
    throw MirlException(
        fmt::format("Unknown label {} in node {}", label.AsString(), CurrentNodeName()));
  }
  _state.programCounter = _state.node->labels.at(static_cast<size_t>(label.AsNumber()));
}

const Value& VirtualMachine::Top() const {
  if (_state.stack.empty()) throw MirlException("The stack is empty in node " + CurrentNodeName());
  return _state.stack.back();
}

Value VirtualMachine::Pop() {
  Value top = Top();
  _state.stack.pop_back();
  return top;
}

const Instruction* VirtualMachine::Upcoming(ByteCode operation) const {
  if (!_state.node || _state.programCounter >= _state.node->instructions.size()) return nullptr;
  const Instruction& next = _state.node->instructions[_state.programCounter];
  return next.operation == operation ? &next : nullptr;
}

bool VirtualMachine::NextOperationIsOptionChoice() const {
  const Instruction* option = Upcoming(ByteCode::AddOption);
  return option && TextOf(*option).find(AUTO_OPTION) == std::string::npos;
}

bool VirtualMachine::NextOperationIsCommand() const { return Upcoming(ByteCode::RunCommand); }

std::string VirtualMachine::TextOf(const Instruction& instruction) const {
  return _state.node->OperandA(instruction).AsString();
}

std::string VirtualMachine::KeyOf(const Instruction& instruction) const {
  return fmt::format("{}_{}", CurrentNodeName(), instruction.lineNumber);
}

}  // namespace mirl
