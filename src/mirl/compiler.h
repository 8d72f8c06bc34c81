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

  void CompileNode(const syntax::Node& node);

  // "L", the number of labels made so far, and the commentary.
  std::string RegisterLabel(std::string_view commentary = {});

private:
  void GenerateCode(const syntax::Statements& statements);
  void GenerateCode(const syntax::Line& line);
  void GenerateCode(const syntax::Block& block);
  void GenerateCode(const syntax::IfStatement& statement);
  void GenerateCode(const syntax::OptionStatement& link);
  void GenerateCode(const syntax::AssignmentStatement& assignment);
  void GenerateCode(const syntax::ShortcutOptionGroup& group);
  void GenerateCode(const syntax::CustomCommand& command);
  void GenerateCode(const syntax::InterruptStatement& interrupt);
  void GenerateCode(const syntax::Expression& expression);
  void GenerateValue(const Value& value);

  std::string RegisterString(std::string text);
  int RegisterConstant(Value value);
  void Emit(ByteCode operation, Value operandA = {}, Value operandB = {}, int line = -1);
  void EmitLabel(const std::string& label);
  void EmitShowOptions();
  void EmitShuffle(bool shuffle);
  bool OptionsPending() const;

  Program& _program;
  std::string _fileName;
  Node _node;
  int _labelCount = 0;
  size_t _room = 0;
  int _statementLine = 0;
  bool _disableShuffleOptionsAfterNextSet = false;
};

}  // namespace mirl
