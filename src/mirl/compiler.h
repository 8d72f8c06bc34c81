#pragma once

#include "mirl/program.h"
#include "mirl/syntax.h"

namespace mirl {

// Turns parse trees into bytecode. One compiler serves one script file: its labels are numbered
// across all of the file's nodes, and so are the strings of its program.
class Compiler {
public:
  Compiler(Program& program, std::string fileName)
      : _program(program), _fileName(std::move(fileName)) {}

  // Takes the tree's texts, rather than copying them.
  void CompileNode(syntax::Node&& node);

  // What the compiler carries from one node of the file to the next.
  struct CompileFlags {
    // Set by <<shuffleNextOptions>>, and cleared when the next option set is offered.
    bool DisableShuffleOptionsAfterNextSet = false;
  };

  // A label is named "L", the number of labels made so far, and the commentary. Its name is one
  // constant of the node, which the label and every jump to it share.
  struct Label {
    int constant;
  };
  Label RegisterLabel(std::string_view commentary = {});

private:
  void GenerateCode(syntax::Statements& statements);
  void GenerateCode(syntax::Line& line);
  void GenerateCode(syntax::Block& block);
  void GenerateCode(syntax::IfStatement& statement);
  void GenerateCode(syntax::OptionStatement& link);
  void GenerateCode(syntax::AssignmentStatement& assignment);
  void GenerateCode(syntax::ShortcutOptionGroup& group);
  void GenerateCode(syntax::CustomCommand& command);
  void GenerateCode(syntax::InterruptStatement& interrupt);
  void GenerateCode(syntax::Expression& expression);
  void GenerateValue(const Value& value);

  std::string RegisterString(std::string text);
  int RegisterConstant(Value&& value);
  void Emit(ByteCode operation, Value operandA = {}, Value operandB = {}, int line = -1);
  void Emit(ByteCode operation, Label label) { EmitConstants(operation, label.constant); }
  // Takes the operands' places among the constants.
  void EmitConstants(ByteCode operation, int operandA, int operandB = Instruction::NONE,
                     int line = -1);
  void EmitLabel(Label label);
  void EmitShowOptions();
  void EmitShuffle(bool shuffle);
  bool OptionsPending() const;

  Program& _program;
  std::string _fileName;
  Node _node;
  int _labelCount = 0;
  struct Room {
    size_t instructions, constants, labels;
  } _room{};
  int _statementLine = 0;
  CompileFlags _flags;
};

}  // namespace mirl
