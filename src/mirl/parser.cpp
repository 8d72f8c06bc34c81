/*
 * Builds the syntax tree of a node by recursive descent over its tokens. ParseStatement guards the
 * depth and ParseContent picks the kind of statement from the next few tokens, handing over to a
 * method for each larger kind. Those call ParseStatement again for what they contain. All share
 * one reader, so each must leave it just behind what it has parsed.
 */
#include "mirl/parser.h"

#include <fmt/core.h>

#include "mirl/errors.h"
#include "mirl/expression_parser.h"

namespace mirl {

using enum TokenType;

syntax::Node Parser::Parse(TokenList tokens, const Library& library) {
  // A node has about a statement a line, so its list seldom grows as it is read.
  const int lines = tokens.empty() ? 0 : tokens.back().lineNumber;
  return {.name = "Start", .statements = Parser(tokens, library).ParseUntilDedent(lines)};
}

// Leaves the Dedent for the caller to take. `expected` only reserves room and sets no limit.
syntax::Statements Parser::ParseUntilDedent(int expected) {
  syntax::Statements statements;
  statements.reserve(expected);
  while (!_reader.NextSymbolIs(Dedent) && !_reader.NextSymbolIs(EndOfInput)) {
    statements.push_back(ParseStatement());
  }
  return statements;
}

syntax::Statement Parser::ParseStatement() {
  // Each level of nesting is a level of recursion, so the limit keeps a script from using up the
  // stack. The count is not restored on a throw, which ends the whole parse.
  if (++_depth > MAX_NESTING) TokenReader::Fail(_reader.Peek(), "Statements are nested too deeply");
  // Braces are evaluated from left to right, so the line number is read before ParseContent moves
  // the reader on.
  syntax::Statement statement{_reader.Peek().lineNumber, ParseContent()};
  --_depth;
  return statement;
}

decltype(syntax::Statement::content) Parser::ParseContent() {
  if (_reader.NextSymbolIs(Text)) return syntax::Line{_reader.ExpectSymbol().Text()};
  if (_reader.NextSymbolIs(ShortcutOption)) return ParseShortcutOptions();
  if (_reader.Accept({Indent})) return ParseBlock();
  if (_reader.Accept({OptionStart})) return ParseLink();
  if (_reader.Accept({BeginCommand, Interrupt})) return ParseInterrupt();
  if (_reader.Accept({BeginCommand, If})) return ParseIf();
  if (_reader.Accept({BeginCommand, Set})) return ParseAssignment();
  // Must be tried before the shorter pattern below, which would take a function call for a plain
  // command. Only the BeginCommand is then read, since the name and the parenthesis belong to the
  // expression.
  if (_reader.NextSymbolsAre({BeginCommand, Identifier, LeftParen})) {
    _reader.ExpectSymbol();
    return ParseExpressionAndEndCommand();
  }
  if (_reader.NextSymbolsAre({BeginCommand, Text}) ||
      _reader.NextSymbolsAre({BeginCommand, Identifier})) {
    return ParseCommand();
  }
  TokenReader::Fail(_reader.Peek(),
                    fmt::format("Expected a statement here but got {} instead (was there an "
                                "unbalanced if statement earlier?)",
                                _reader.Peek().ToString()));
}

syntax::Block Parser::ParseBlock() {
  syntax::Block block;
  while (!_reader.Accept({Dedent})) block.statements.push_back(ParseStatement());
  return block;
}

syntax::InterruptStatement Parser::ParseInterrupt() {
  syntax::InterruptStatement interrupt{ParseNodeName()};
  _reader.ExpectSymbol(EndCommand);
  return interrupt;
}

syntax::IfStatement Parser::ParseIf() {
  syntax::IfStatement statement;
  // The opening tokens are already taken, by ParseContent for the first clause and by the loop's
  // condition for each later one.
  do {
    statement.clauses.push_back(ParseConditionalClause());
  } while (_reader.Accept({BeginCommand, ElseIf}));

  if (_reader.Accept({BeginCommand, Else, EndCommand})) {
    // The new clause gets no condition, which is what marks it as the Else.
    syntax::Statements& otherwise = statement.clauses.emplace_back().statements;
    while (!_reader.NextSymbolsAre({BeginCommand, EndIf})) otherwise.push_back(ParseStatement());
  }
  for (const TokenType type : {BeginCommand, EndIf, EndCommand}) _reader.ExpectSymbol(type);
  return statement;
}

syntax::IfStatement::Clause Parser::ParseConditionalClause() {
  syntax::IfStatement::Clause clause{ParseExpressionAndEndCommand()};
  while (!_reader.NextSymbolsAre({BeginCommand, EndIf}) &&
         !_reader.NextSymbolsAre({BeginCommand, Else}) &&
         !_reader.NextSymbolsAre({BeginCommand, ElseIf})) {
    clause.statements.push_back(ParseStatement());
    // No statement can begin with a Dedent, so one left here would make the next ParseStatement
    // fail.
    SkipDedents();
  }
  return clause;
}

syntax::OptionStatement Parser::ParseLink() {
  syntax::OptionStatement link{_reader.ExpectSymbol(Text).Text()};
  // The first text is taken for the destination until a delimiter shows that it was the label. For
  // `[[Go|Shop]]`, Go is moved over to the label and Shop becomes the destination.
  if (_reader.Accept({OptionDelimit})) link = {ParseNodeName(), std::move(link.destination)};
  _reader.ExpectSymbol(OptionEnd);
  return link;
}

syntax::AssignmentStatement Parser::ParseAssignment() {
  std::string variable = _reader.ExpectSymbol(Variable).Text();
  const Token& operation =
      _reader.ExpectOneOf({EqualToOrAssign, AddAssign, MinusAssign, DivideAssign, MultiplyAssign});
  return {std::move(variable), operation.type, ParseExpressionAndEndCommand()};
}

syntax::ShortcutOptionGroup Parser::ParseShortcutOptions() {
  syntax::ShortcutOptionGroup group;
  // Options that follow one another form one group. Those indented under an option are read by its
  // own ParseUntilDedent, and so become a group inside it.
  while (_reader.NextSymbolIs(ShortcutOption)) {
    syntax::ShortcutOption& option = group.options.emplace_back();
    option.lineNumber = _reader.ExpectSymbol().lineNumber;
    option.label = _reader.ExpectSymbol(Text).Text();
    if (_reader.Accept({BeginCommand, If})) option.condition = ParseExpressionAndEndCommand();
    if (_reader.Accept({Indent})) {
      option.statements = ParseUntilDedent();
      // ParseUntilDedent also stops at the end of the input, so the Dedent has to be checked for.
      _reader.ExpectSymbol(Dedent);
    }
  }
  return group;
}

syntax::CustomCommand Parser::ParseCommand() {
  _reader.ExpectSymbol(BeginCommand);
  // The command keeps the text of its first token; the loop reads on past any others up to the
  // EndCommand.
  syntax::CustomCommand command{_reader.ExpectSymbol().Text()};
  while (!_reader.Accept({EndCommand})) _reader.ExpectSymbol();
  return command;
}

syntax::Expression Parser::ParseExpressionAndEndCommand() {
  syntax::Expression expression = ExpressionParser::Parse(_reader, _library, _expressions);
  _reader.ExpectSymbol(EndCommand);
  return expression;
}

// The lexer makes an Identifier of a name after the `|` of a link, but in other places it can
// yield Text, so both are taken.
std::string Parser::ParseNodeName() { return _reader.ExpectOneOf({Text, Identifier}).Text(); }

void Parser::SkipDedents() {
  while (_reader.Accept({Dedent})) {
  }
}

}  // namespace mirl
