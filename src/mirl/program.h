#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "mirl/value.h"

namespace mirl {

// The instructions of the machine. A is an instruction's first operand, and B its second. A label
// is a number, so that no destination of a link option can be taken for one.
enum class ByteCode {
  Label,          // Marks the place of a label.
  JumpTo,         // Continues at label A.
  Jump,           // Continues at the label that the top of the stack names.
  RunLine,        // Delivers the line with the text A.
  RunCommand,     // Delivers the command A.
  AddOption,      // Adds the option with the text A, which leads to the label or node B.
  ShowOptions,    // Offers the added options, and pushes the destination of the chosen one.
  PushString,     // Pushes A.
  PushNumber,     // Pushes A.
  PushBool,       // Pushes A.
  PushNull,       // Pushes null.
  JumpIfFalse,    // Continues at label A if the top of the stack is false, and leaves it there.
  Pop,            // Drops the top of the stack.
  CallFunc,       // Replaces the parameters of function A by its result.
  PushVariable,   // Pushes the value of variable A.
  StoreVariable,  // Stores the top of the stack in variable A, and leaves it there.
  Stop,           // Ends the run.
  RunNode,  // Goes on with node A, or without A, with the node that the top of the stack names.
  RunInterrupt,  // Delivers an interrupt that names node A.
};

// While this variable is true, options are offered in a random order.
inline constexpr const char* SHUFFLE_OPTIONS_VARIABLE = "$Mirl.ShuffleOptions";

// Operands are places in the node's constants, which keeps a long script small and quick to load.
struct Instruction {
  static constexpr int NONE = 0;  // The first constant of every node is null.

  ByteCode operation;
  int lineNumber = -1;
  int operandA = NONE;
  int operandB = NONE;
};

struct Node {
  std::string name;
  std::vector<Instruction> instructions;
  std::vector<Value> constants{Value()};
  std::vector<size_t> labels;         // The place of each label among the instructions.
  std::optional<std::string> source;  // Kept only for a node that is tagged "rawText".

  const Value& OperandA(const Instruction& of) const { return constants[of.operandA]; }
  const Value& OperandB(const Instruction& of) const { return constants[of.operandB]; }
};

// Compiled nodes, in the order in which they were added.
class Program {
public:
  const std::string* GetTextForNode(const std::string& name) const;

  void AddNode(Node node);
  const Node* FindNode(const std::string& name) const;
  const std::vector<std::shared_ptr<const Node>>& Nodes() const { return _nodes; }

  // Adds the other program's nodes. Throws MirlException when a name is in both.
  void Include(const Program& other);

private:
  std::vector<std::shared_ptr<const Node>> _nodes;
  std::unordered_map<std::string, const Node*> _nodesByName;
};

}  // namespace mirl
