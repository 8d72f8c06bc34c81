/*
 * Runs the instructions of one node at a time against a small stack of values. Next executes until
 * an instruction yields a result for the game. AddOption gathers options, ShowOptions hands them
 * out with a callback, and the machine waits until that callback reaches Choose, which pushes the
 * chosen destination for a later instruction to read. Variables, visited nodes and chosen options
 * belong to the dialogue, so they outlast the state that Stop clears.
 */
#include "mirl/virtual_machine.h"

#include <fmt/core.h>

#include "mirl/dialogue.h"
#include "mirl/errors.h"

namespace mirl {

// The old state goes before the check, so a missing node leaves the machine stopped instead of
// running on in the previous one. Shuffling is switched off here, so each node has to ask for it
// anew.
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
  // Clears the stack too, so no value passes from one node to the next.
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
    // The counter moves on before the instruction runs, so a jump can simply overwrite it. The old
    // place is kept for the error message.
    const size_t place = _state.programCounter++;
    try {
      if (auto result = Execute(_state.node->instructions.at(place))) return result;
    } catch (const MirlException& error) {
      throw MirlException(error.what() + PlaceOf(place));
    }
  }
  return std::nullopt;
}

std::optional<RunnerResult> VirtualMachine::Execute(const Instruction& instruction) {
  const Value& a = _state.node->OperandA(instruction);
  switch (instruction.operation) {
    case ByteCode::Label: break;
    case ByteCode::JumpTo: JumpTo(a.AsString()); break;
    // This jump and the next only look at the top value, which stays on the stack until something
    // pops it.
    case ByteCode::Jump: JumpTo(Top().AsString()); break;
    case ByteCode::JumpIfFalse:
      if (!Top().AsBool()) JumpTo(a.AsString());
      break;
    case ByteCode::PushString: {
      const std::string* text = _program->GetString(a.AsString());
      _state.stack.push_back(text ? Value(*text) : Value());
      break;
    }
    case ByteCode::PushNumber:
    case ByteCode::PushBool:
    case ByteCode::PushNull: _state.stack.push_back(a); break;
    case ByteCode::Pop: Pop(); break;
    case ByteCode::CallFunc: CallFunction(a.AsString()); break;
    case ByteCode::PushVariable:
      _state.stack.push_back(_dialogue.continuity.GetValue(a.AsString()));
      break;
    case ByteCode::StoreVariable: _dialogue.continuity.SetValue(a.AsString(), Top()); break;
    case ByteCode::AddOption:
      _state.currentOptions.push_back(
          {a.AsString(), _state.node->OperandB(instruction).AsString(), instruction.lineNumber});
      break;
    case ByteCode::ShowOptions: return ShowOptions();
    case ByteCode::RunLine: {
      const std::string key = LineKey(CurrentNodeName(), instruction.lineNumber);
      return LineResult{{key, TextOf(a.AsString()), instruction.lineNumber}};
    }
    case ByteCode::RunCommand: return CommandResult{a.AsString()};
    case ByteCode::RunInterrupt: return InterruptResult{a.AsString(), instruction.lineNumber};
    // The operand names the next node unless it counts as false; then the top of the stack does.
    // AsString yields a copy, which survives the clearing of the stack.
    case ByteCode::RunNode: return CompleteNode((a.AsBool() ? a : Top()).AsString());
    case ByteCode::Stop: return CompleteNode("");
  }
  return std::nullopt;
}

std::optional<RunnerResult> VirtualMachine::ShowOptions() {
  auto& offered = _state.currentOptions;
  if (offered.empty()) return CompleteNode("");
  // An option without a text is taken at once.
  if (offered.size() == 1 && !_program->GetString(offered[0].textID)) {
    _state.stack.push_back(offered[0].destinationNode);
    offered.clear();
    return std::nullopt;
  }

  const Value shuffle = _dialogue.continuity.GetValue(SHUFFLE_OPTIONS_VARIABLE);
  if (shuffle.Kind() == Value::Type::Bool && shuffle.AsBool()) {
    // Each position swaps with itself or a later one: with three options the draws are below 3, 2
    // and 1. The list itself is reordered, so the index given to Choose fits the order shown.
    for (int i = 0, count = std::ssize(offered); i < count; ++i) {
      std::swap(offered[i], offered[i + _dialogue.RandomBelow(count - i)]);
    }
  }

  Options options;
  for (const OptionInfo& option : offered) {
    // The runner makes these into the keys of the options' lines.
    options.optionKeys.push_back(option.textID + "_0");
    options.options.push_back(TextOf(option.textID));
    options.steps.push_back(option.lineNumber);
  }
  _executionState = ExecutionState::WaitingOnOptionSelection;
  // The callback may outlive the machine, so it holds a weak pointer, and a choice made too late
  // does nothing.
  return OptionSetResult{std::move(options), [weak = weak_from_this()](int index) {
                           if (const auto machine = weak.lock()) machine->Choose(index);
                         }};
}

void VirtualMachine::Choose(int index) {
  // A second choice from the same set ends here, since the first has set the machine running.
  if (_executionState != ExecutionState::WaitingOnOptionSelection) return;
  // The counter already stands behind ShowOptions: if that was instruction 7, the counter is 8 and
  // 7 is recorded.
  const int counter = static_cast<int>(_state.programCounter) - 1;
  if (index < 0 || index >= std::ssize(_state.currentOptions)) {
    throw MirlException(fmt::format("There is no option {}", index) + PlaceOf(counter));
  }
  _dialogue.ChosenOptions[CurrentNodeName()].push_back({counter, index});
  _dialogue.LogDebugMessage(
      fmt::format("<color=purple>ADDING AT: {} at counter {} option {}</color>", CurrentNodeName(),
                  counter, index));
  // Copies the destination before the list is cleared. Nothing is executed until Next is called
  // again.
  _state.stack.push_back(_state.currentOptions[index].destinationNode);
  _state.currentOptions.clear();
  _executionState = ExecutionState::Running;
}

RunnerResult VirtualMachine::CompleteNode(const std::string& nextNode) {
  // Has to come first, since both branches below let go of the current node.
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
  // With ANY_COUNT the top of the stack tells how many arguments lie beneath it. They come off
  // last first, so the vector is filled from its end: a stack of 5, 8, 2 gives the arguments 5 and
  // 8.
  const bool counted = function.paramCount == FunctionInfo::ANY_COUNT;
  std::vector<Value> parameters(counted ? static_cast<int>(Pop().AsNumber()) : function.paramCount);
  for (size_t i = parameters.size(); i > 0; --i) parameters[i - 1] = Pop();
  _state.stack.push_back(function.InvokeWithArray(parameters));
}

void VirtualMachine::JumpTo(const std::string& label) {
  // A link option that strays into a set of shortcut options gives a node's name here, or the name
  // of a label. Every jump that the compiler makes leads forwards, so a label behind it can only
  // be such a link, which would otherwise go round for ever.
  const auto found = _state.node->FindLabel(label);
  // The counter is already past the jump, so a label directly behind the jump still counts as
  // forwards.
  if (!found || *found < _state.programCounter) {
    throw MirlException(fmt::format("Unknown label {} in node {}", label, CurrentNodeName()));
  }
  _state.programCounter = *found;
}

// Where the instruction at that place of the current node comes from, as far as it is known.
std::string VirtualMachine::PlaceOf(size_t place) const {
  const Node& node = *_state.node;
  const int line = node.SourceLine(place);
  return fmt::format(" (in {}node {}{})",
                     node.fileName.empty() ? "" : "file " + node.fileName + ", ", node.name,
                     line > 0 ? fmt::format(", line {}", line) : "");
}

const Value& VirtualMachine::Top() const {
  if (_state.stack.empty()) throw MirlException("The stack is empty");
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

// An option that has no text, or has AUTO_OPTION within it, does not count as a choice.
bool VirtualMachine::NextOperationIsOptionChoice() const {
  const Instruction* option = Upcoming(ByteCode::AddOption);
  const std::string* text =
      option ? _program->GetString(_state.node->OperandA(*option).AsString()) : nullptr;
  return text && text->find(AUTO_OPTION) == std::string::npos;
}

bool VirtualMachine::NextOperationIsCommand() const { return Upcoming(ByteCode::RunCommand); }

std::string VirtualMachine::TextOf(const std::string& id) const {
  const std::string* text = _program->GetString(id);
  return text ? *text : std::string();
}

}  // namespace mirl
