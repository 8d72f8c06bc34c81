#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "mirl/value.h"

namespace mirl {

// The instructions of the machine. A is an instruction's first operand, and B its second. A text,
// whether of a line, an option or a pushed string, is the id of a string of the program.
enum class ByteCode {
  Label,          // Marks the place of a label.
  JumpTo,         // Continues at label A.
  Jump,           // Continues at the label that the top of the stack names.
  RunLine,        // Delivers the line of string A.
  RunCommand,     // Delivers the command A.
  AddOption,      // Adds the option of string A, which leads to the label or node B.
  ShowOptions,    // Offers the added options, and pushes the destination of the chosen one.
  PushString,     // Pushes string A.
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

// An operand is a text (a string's id, a name, a label or a command), a number, a bool, or none.
// The operands are kept among the constants of their node, so that the many instructions with
// none take little room, and an instruction refers to them by their places there.
struct Instruction {
  static constexpr int NONE = 0;  // The first constant of every node is the null value.

  ByteCode operation;
  // The line of the node's source, for the instructions that the runner makes keys of: a line, an
  // option and an interrupt. Every other instruction has -1.
  int lineNumber = -1;
  int operandA = NONE;
  int operandB = NONE;
};

struct Node {
  std::string name;
  std::vector<Instruction> instructions;
  std::vector<Value> constants{Value()};
  std::optional<std::string> sourceTextStringID;  // Kept only for a node that is tagged "rawText".
  // The labels in the order of their names. A label's name is one of the constants, which its
  // instruction and the jumps to it share.
  struct Label {
    int name;   // The place of the name among the constants.
    int place;  // The place of the label among the instructions.
  };
  std::vector<Label> labels;

  // Where each instruction comes from, for the messages of a script that fails as it runs.
  std::string fileName;
  std::vector<int> sourceLines;

  const Value& OperandA(const Instruction& of) const { return constants[of.operandA]; }
  const Value& OperandB(const Instruction& of) const { return constants[of.operandB]; }
  // The place of the label, if the node has it.
  std::optional<size_t> FindLabel(std::string_view label) const;
  std::string_view NameOf(const Label& label) const { return *constants[label.name].IfString(); }
  // The line of the statement that the instruction at that place belongs to, or 0.
  int SourceLine(size_t place) const { return place < sourceLines.size() ? sourceLines[place] : 0; }
};

// The texts of the lines and options, and the compiled nodes, in the order in which they were
// added.
class Program {
public:
  // Gives the text an id of the node's name and a number that runs on across the program.
  std::string RegisterString(std::string text, const std::string& nodeName);
  // Null when there is no such string.
  const std::string* GetString(std::string_view id) const;
  const std::string* GetTextForNode(const std::string& name) const;
  // Calls back with each string's id and text.
  void ForEachString(const std::function<void(const std::string&, const std::string&)>& each) const;

  // Makes room for this many more nodes, so that the table of names is not rebuilt as they come.
  void ReserveNodes(size_t count);
  void AddNode(Node node);
  const Node* FindNode(const std::string& name) const;
  const std::vector<std::shared_ptr<const Node>>& Nodes() const { return _nodes; }

  // Adds the other program's nodes and strings. Throws MirlException when a node's name or a
  // string's id is in both.
  void Include(const Program& other);

private:
  static std::string IdOf(const std::string& nodeName, size_t number);

  // The strings that one program registered, in the order of the numbers of their ids, so that an
  // id is found without a search. Those of included programs are shared with them.
  struct StringTable {
    // A deque grows without moving the texts it has.
    std::deque<std::string> texts;
    // The node that registered each run of strings, and the number of the run's first string.
    std::vector<std::pair<size_t, std::string>> owners;

    const std::string* Find(std::string_view id, size_t number) const;
    std::string IdOf(size_t number) const;
  };

  std::shared_ptr<StringTable> _strings = std::make_shared<StringTable>();
  std::vector<std::shared_ptr<const StringTable>> _includedStrings;
  std::vector<std::shared_ptr<const Node>> _nodes;
  // Keyed by the names in the nodes themselves, which stay where they are.
  std::unordered_map<std::string_view, const Node*> _nodesByName;
};

}  // namespace mirl
