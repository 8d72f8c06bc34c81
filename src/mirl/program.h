#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "mirl/value.h"

namespace mirl {

// The instructions of the machine. A is an instruction's first operand, and B its second.
enum class ByteCode {
  Label,          // Marks the place of label A.
  JumpTo,         // Continues at label A.
  Jump,           // Continues at the label that the top of the stack names.
  RunLine,        // Delivers the line with the string id A.
  RunCommand,     // Delivers the command A.
  AddOption,      // Adds the option with the string id A, which leads to the label or node B.
  ShowOptions,    // Offers the added options, and pushes the destination of the chosen one.
  PushString,     // Pushes the text with the string id A.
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

struct Instruction {
  ByteCode operation;
  int lineNumber = -1;
  Value operandA;
  std::string operandB;
};

struct Node {
  std::string name;
  std::vector<Instruction> instructions;
  std::unordered_map<std::string, size_t> labels;
  std::optional<std::string> sourceTextStringID;
};

// Compiled nodes, with the table of all their texts.
class Program {
public:
  // Gives the id under which the text is kept.
  std::string RegisterString(std::string text, std::string_view nodeName);
  const std::string* GetString(const std::string& id) const;
  // The source of a node, which is kept only when it is tagged "rawText".
  const std::string* GetTextForNode(const std::string& name) const;

  void AddNode(Node node);
  const Node* FindNode(const std::string& name) const;
  const std::vector<std::shared_ptr<const Node>>& Nodes() const { return _nodes; }

  // Adds the other program's nodes and texts. Throws MirlException when a name is in both.
  void Include(const Program& other);

private:
  std::vector<std::shared_ptr<const Node>> _nodes;
  std::unordered_map<std::string, const Node*> _nodesByName;
  std::unordered_map<std::string, std::string> _strings;
  int _stringCount = 0;
};

}  // namespace mirl
