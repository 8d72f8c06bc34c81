#pragma once

#include "mirl/program.h"
#include "mirl/syntax.h"

namespace mirl {

// Turns parse trees into bytecode. One compiler serves one script file.
class Compiler {
public:
  explicit Compiler(Program& program) : _program(program) {}

  void CompileNode(const syntax::Node& node);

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

  int RegisterLabel();
  int RegisterConstant(Value value);
  void Emit(ByteCode operation, Value operandA = {}, Value operandB = {}, int line = -1);
  void EmitLabel(int label);
  void EmitOption(const std::string& text, Value destination, int line);
  void EmitShowOptions();
  void EmitShuffle(bool shuffle);

  Program& _program;
  Node _node;
  int _statementLine = 0;
  bool _optionsPending = false;
  bool _disableShuffleOptionsAfterNextSet = false;
};

}  // namespace mirl
