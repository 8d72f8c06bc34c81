#pragma once

#include <memory>
#include <optional>

#include "mirl/program.h"
#include "mirl/results.h"

namespace mirl {

class Dialogue;

// One run through a program: a stack machine that executes up to the next thing the game must deal
// with, and waits there until it is asked again. It must not be used once its dialogue is gone.
class VirtualMachine : public std::enable_shared_from_this<VirtualMachine> {
public:
  enum class ExecutionState { Stopped, WaitingOnOptionSelection, Running };

  VirtualMachine(Dialogue& dialogue, std::shared_ptr<const Program> program)
      : _dialogue(dialogue), _program(std::move(program)) {}

  // Starts a node. One that the program lacks is logged, and stops the machine.
  void SetNode(const std::string& name);
  // The next result, or nothing once the run is over. A failing script throws MirlException.
  std::optional<RunnerResult> Next();
  void Stop();

  std::string CurrentNodeName() const { return _state.node ? _state.node->name : ""; }
  bool NextOperationIsOptionChoice() const;
  bool NextOperationIsCommand() const;

private:
  struct OptionInfo {
    std::string textID;
    std::string destinationNode;  // Or the label of a shortcut option.
    int lineNumber;
  };

  struct State {
    const Node* node = nullptr;
    size_t programCounter = 0;
    std::vector<OptionInfo> currentOptions;
    std::vector<Value> stack;
  };

  std::optional<RunnerResult> Execute(const Instruction& instruction);
  std::optional<RunnerResult> ShowOptions();
  void Choose(int index);
  RunnerResult CompleteNode(const std::string& nextNode);
  void CallFunction(const std::string& name);
  void JumpTo(const std::string& label);
  std::string PlaceOf(size_t place) const;
  const Value& Top() const;
  Value Pop();
  const Instruction* Upcoming(ByteCode operation) const;
  std::string TextOf(const std::string& id) const;

  Dialogue& _dialogue;
  std::shared_ptr<const Program> _program;
  State _state;
  ExecutionState _executionState = ExecutionState::Stopped;
};

}  // namespace mirl
