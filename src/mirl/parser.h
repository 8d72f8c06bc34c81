#pragma once

#include "mirl/expression_parser.h"
#include "mirl/syntax.h"
#include "mirl/token_reader.h"

namespace mirl {

class Library;

// Turns the tokens of one node into its parse tree, by recursive descent. Calls are checked against
// the library, which must outlive the tree.
class Parser {
public:
  // Throws ParseException, or MirlException for a function that the library lacks.
  static syntax::Node Parse(TokenList tokens, const Library& library);

private:
  Parser(TokenList& tokens, const Library& library) : _reader(tokens), _library(library) {}

  syntax::Statements ParseUntilDedent(int expected = 0);
  syntax::Statement ParseStatement();
  decltype(syntax::Statement::content) ParseContent();
  syntax::Block ParseBlock();
  syntax::InterruptStatement ParseInterrupt();
  syntax::IfStatement ParseIf();
  syntax::IfStatement::Clause ParseConditionalClause();
  syntax::OptionStatement ParseLink();
  syntax::AssignmentStatement ParseAssignment();
  syntax::ShortcutOptionGroup ParseShortcutOptions();
  syntax::CustomCommand ParseCommand();
  syntax::Expression ParseExpressionAndEndCommand();
  std::string ParseNodeName();
  void SkipDedents();

  TokenReader _reader;
  const Library& _library;
  ExpressionParser::Workspace _expressions;
  int _depth = 0;
};

}  // namespace mirl
