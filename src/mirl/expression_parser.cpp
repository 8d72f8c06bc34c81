/*
 * Turns the tokens of one expression into a tree of calls in two passes. ReadToken moves values
 * straight to the output and holds operators, function names and open parentheses on a stack until
 * their turn comes, which leaves the output in postfix order. BuildTree then folds that output,
 * each call taking its arguments from the end of a stack of finished subtrees. For example, 1 + 2
 * * 3 is output as 1 2 3 * + and becomes an addition of 1 and a product.
 */
#include "mirl/expression_parser.h"

#include <fmt/core.h>
#include <algorithm>

#include "mirl/errors.h"
#include "mirl/library.h"
#include "mirl/text.h"

namespace mirl {
namespace {

using enum TokenType;
using syntax::Expression;

using Info = Operator::OperatorInfo;
using enum Operator::Associativity;

// The zero arguments are what IsOperator tests. The zero precedence is below that of every
// operator, so a parenthesis or function name on the stack stops PushOperator from outputting
// anything beneath it.
constexpr Info NO_OPERATOR{None, 0, 0};

// "And" binds tighter than "or", and "or" tighter than "xor", so "a or b and c" groups as a or (b
// and c).
constexpr Info InfoOf(TokenType type) {
  switch (type) {
    case Not:
    case UnaryMinus: return {Right, 30, 1};
    case Multiply:
    case Divide: return {Left, 20, 2};
    case Add:
    case Minus: return {Left, 15, 2};
    case GreaterThan:
    case GreaterThanOrEqualTo:
    case LessThan:
    case LessThanOrEqualTo: return {Left, 10, 2};
    case EqualTo:
    case NotEqualTo:
    case EqualToOrAssign: return {Left, 5, 2};
    case And: return {Left, 4, 2};
    case Or: return {Left, 3, 2};
    case Xor: return {Left, 2, 2};
    default: return NO_OPERATOR;
  }
}

[[noreturn]] void Fail(const Token& at, std::string_view problem) {
  TokenReader::Fail(at, fmt::format("Error parsing expression: {}", problem));
}

Expression BuildValue(const Token& token) {
  switch (token.type) {
    case Number:
      if (const auto number = text::ParseNumber(token.value)) {
        return {.value = static_cast<float>(*number)};
      }
      Fail(token, "the number is out of range");
    case String: return {.value = token.Text()};
    case True: return {.value = true};
    case False: return {.value = false};
    case Null: return {};
    case Variable: return {.type = Expression::Type::Variable, .value = token.Text()};
    // An open parenthesis that was never closed ends up here, since Parse outputs whatever is left
    // on the operator stack.
    default: TokenReader::Fail(token, fmt::format("Invalid token type {}", NameOf(token.type)));
  }
}

}  // namespace

bool Operator::IsOperator(TokenType type) { return InfoOf(type).arguments > 0; }

Operator::OperatorInfo Operator::InfoForOperator(TokenType type) {
  if (!IsOperator(type)) {
    throw ParseException(fmt::format("{} is not a valid operator", NameOf(type)));
  }
  return InfoOf(type);
}

Expression ExpressionParser::Parse(TokenReader& reader, const Library& library,
                                   Workspace& workspace) {
  // The constructor empties the workspace's lists, so a workspace can serve only one parse at a
  // time.
  ExpressionParser parser(reader, library, workspace);
  // The token that ends the loop is only peeked at, so it is still there for the caller to read.
  while (parser.ReadToken()) {
  }
  while (!parser._operators.empty()) parser.OutputTopOperator();
  return parser.BuildTree();
}

bool ExpressionParser::ReadToken() {
  const Token& token = _reader.Peek();
  switch (token.type) {
    case Number:
    case String:
    case Variable:
    case True:
    case False:
    case Null: _output.push_back({&_reader.ExpectSymbol(), token.type}); break;
    // The name goes on the stack directly beneath its parenthesis, where NextParameter and
    // CloseParenthesis look for it. A name with no parenthesis after it is rejected by the case
    // below.
    case Identifier: _operators.push_back({&_reader.ExpectSymbol(), Identifier}); [[fallthrough]];
    case LeftParen:
      _operators.push_back({&_reader.ExpectSymbol(LeftParen), LeftParen});
      _last = LeftParen;
      return true;
    case Comma: NextParameter(_reader.ExpectSymbol()); break;
    case RightParen: CloseParenthesis(_reader.ExpectSymbol()); break;
    default:
      if (!Operator::IsOperator(token.type)) return false;
      PushOperator(_reader.ExpectSymbol());
  }
  // This is the token's own type, so a unary minus is remembered as Minus. That is still an
  // operator, which makes a further minus after it unary too.
  _last = token.type;
  return true;
}

void ExpressionParser::PushOperator(const Token& token) {
  // Within an expression the ambiguous token can only compare, and BuildCall needs the name of the
  // comparison to find its function.
  TokenType type = token.type == EqualToOrAssign ? EqualTo : token.type;
  // A minus is unary where a value is still due: in 3 - -2 the second one follows an operator,
  // while the first follows a number.
  if (type == Minus && (_last == LeftParen || _last == Comma || Operator::IsOperator(_last))) {
    type = UnaryMinus;
  }
  // An operator that binds to the right outputs nothing ahead of itself; one that binds to the left
  // outputs those before it that bind at least as tightly.
  const Info info = InfoOf(type);
  // In 8 - 3 - 2 the second minus has the same precedence as the first, so the first is output
  // before it and the result is (8 - 3) - 2.
  while (info.associativity == Left && !_operators.empty() &&
         info.precedence <= InfoOf(_operators.back().type).precedence) {
    OutputTopOperator();
  }
  _operators.push_back({&token, type});
}

void ExpressionParser::NextParameter(const Token& comma) {
  OutputUpToParenthesis(comma);
  if (_reader.NextSymbolIs(RightParen) || _reader.NextSymbolIs(Comma)) {
    TokenReader::Fail(_reader.Peek(), "Expected expression");
  }
  // The parenthesis is on top of the stack here, so the item below it tells whether this is a
  // call. A comma in plain parentheses, as in (1, 2), is an error.
  if (_operators.size() < 2 || _operators.end()[-2].type != Identifier) {
    TokenReader::Fail(comma, "Expression parser got confused dealing with a function");
  }
  // Each comma counts the parameter before it, and the closing parenthesis counts the last one.
  ++_operators.end()[-2].parameterCount;
}

void ExpressionParser::CloseParenthesis(const Token& parenthesis) {
  OutputUpToParenthesis(parenthesis);
  _operators.pop_back();
  if (_operators.empty() || _operators.back().type != Identifier) return;
  // The last token read is still the opening parenthesis in f(), which therefore counts none,
  // whereas f(1, 2) gets one from the comma and one here.
  if (_last != LeftParen) ++_operators.back().parameterCount;
  // The call follows its arguments at once, so that an operator after it takes the call's result
  // as its operand.
  OutputTopOperator();
}

void ExpressionParser::OutputUpToParenthesis(const Token& at) {
  while (!_operators.empty() && _operators.back().type != LeftParen) OutputTopOperator();
  // The parenthesis itself stays on the stack for the caller. An empty stack means that none was
  // open, as in "2)".
  if (_operators.empty()) Fail(at, "unbalanced parentheses");
}

void ExpressionParser::OutputTopOperator() {
  _output.push_back(_operators.back());
  _operators.pop_back();
}

Expression ExpressionParser::BuildTree() {
  if (_output.empty()) {
    throw ParseException(fmt::format("Error parsing expression: no expression found! (line {})",
                                     _reader.Peek().lineNumber));
  }
  for (const Item& item : _output) {
    const bool call = Operator::IsOperator(item.type) || item.type == Identifier;
    _stack.push_back(call ? BuildCall(item) : BuildValue(*item.token));
  }
  // Values with no operator between them, as in "1 2", leave more than one tree.
  if (_stack.size() != 1) {
    TokenReader::Fail(*_output.front().token,
                      "Error parsing expression (stack did not reduce correctly)");
  }
  return std::move(_stack.front());
}

Expression ExpressionParser::BuildCall(const Item& item) {
  const Token& token = *item.token;
  const bool named = item.type == Identifier;
  const std::string_view name = named ? token.value : NameOf(item.type);
  const int count = named ? item.parameterCount : InfoOf(item.type).arguments;
  // Operators are functions of the library too, found under the name of their token type.
  const FunctionInfo* found = _library.FindFunction(name);
  if (!found) {
    throw MirlException(
        fmt::format("{} is not a valid function (line {})", name, token.lineNumber));
  }
  const FunctionInfo& function = *found;
  if (!function.IsParameterCountCorrect(count)) {
    Fail(token,
         fmt::format("Unsupported number of parameters for function {} (expected {}, got {})", name,
                     function.paramCount, count));
  }
  // An operator's count comes from its type and not from what was written, so "1 +" gets this far
  // with a single value.
  if (std::ssize(_stack) < count) {
    Fail(token,
         fmt::format("not enough arguments for {} {}", named ? "function" : "operator", name));
  }

  Expression call{.type = Expression::Type::FunctionCall, .function = &function};
  // The arguments are the last trees on the stack, already in the order they were written: for 2 -
  // 5 they are 2 and then 5.
  call.parameters.assign(std::move_iterator(_stack.end() - count),
                         std::move_iterator(_stack.end()));
  _stack.resize(_stack.size() - count);
  for (const Expression& parameter : call.parameters) {
    call.depth = std::max(call.depth, parameter.depth + 1);
  }
  // Checking at each call stops the tree from growing past the limit, even when its depth comes
  // from a long chain such as 1 + 1 + 1 with no parentheses.
  if (call.depth > MAX_NESTING) Fail(token, "it is nested too deeply");
  return call;
}

}  // namespace mirl
