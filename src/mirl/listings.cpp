/*
 * Turns tokens and syntax trees into indented text for a log. PrintParseTree starts a TreePrinter
 * at the node, and Row and the call operators then call each other down the tree, adding to one
 * string that is logged at the end.
 */
#include "mirl/listings.h"

#include <fmt/core.h>

#include "mirl/library.h"

namespace mirl {
namespace {

using namespace syntax;

// An expression without a function is a plain value. A call is written with its name first and its
// parameters in turn, so calls nest as in `Add(1, Multiply(2, 3))`.
std::string TextOf(const Expression& expression) {
  if (!expression.function) return expression.value.AsString();
  std::string parameters;
  for (const Expression& each : expression.parameters) {
    parameters += (parameters.empty() ? "" : ", ") + TextOf(each);
  }
  return fmt::format("{}({})", expression.function->name, parameters);
}

// Writes a row for each statement, with what belongs to it one level further in.
class TreePrinter {
public:
  // The indent grows by two characters for the statements under this row and is cut back by the
  // same two, so it is unchanged when Row returns. The printer is its own visitor, and a new kind
  // of statement needs a call operator here.
  void Row(const std::string& row, const Statements& under = {}) {
    Text += _indent + row + "\n";
    _indent += "| ";
    for (const Statement& statement : under) std::visit(*this, statement.content);
    _indent.resize(_indent.size() - 2);
  }

  void operator()(const Line& line) { Row("Line " + line.text); }
  void operator()(const Block& block) { Row("Block", block.statements); }
  void operator()(const CustomCommand& command) { Row("Command " + command.clientCommand); }
  void operator()(const Expression& call) { Row("Call " + TextOf(call)); }
  void operator()(const InterruptStatement& interrupt) { Row("Interrupt " + interrupt.name); }
  void operator()(const OptionStatement& link) {
    Row((link.label ? "Link " + *link.label + " to " : "Jump ") + link.destination);
  }
  void operator()(const AssignmentStatement& set) {
    Row(fmt::format("{} {} {}", NameOf(set.operation), set.destinationVariableName,
                    TextOf(set.valueExpression)));
  }
  void operator()(const IfStatement& statement) {
    for (const auto& [condition, statements] : statement.clauses) {
      // The bindings refer to the clauses themselves, not to copies, so comparing addresses tells
      // the first clause from later ones. A clause with no condition is the Else.
      const bool first = &statements == &statement.clauses.front().statements;
      Row(condition ? (first ? "If " : "ElseIf ") + TextOf(*condition) : "Else", statements);
    }
  }
  void operator()(const ShortcutOptionGroup& group) {
    // Options are rows at the same level, as the group has no row of its own.
    for (const ShortcutOption& option : group.options) {
      Row("Option " + option.label + (option.condition ? " if " + TextOf(*option.condition) : ""),
          option.statements);
    }
  }

  std::string Text;

private:
  std::string _indent;
};

}  // namespace

void PrintTokenList(const TokenList& tokens, const Logger& log) {
  std::string text;
  for (const Token& token : tokens) {
    text += fmt::format("{} ( line {})\n", token.ToString(), token.lineNumber);
  }
  log("Tokens:");
  log(text);
}

void PrintParseTree(const syntax::Node& node, const Logger& log) {
  TreePrinter printer;
  printer.Row("Node " + node.name, node.statements);
  log("Parse Tree:");
  log(printer.Text);
}

}  // namespace mirl
