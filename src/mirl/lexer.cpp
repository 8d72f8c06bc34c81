#include "mirl/lexer.h"

#include <fmt/core.h>
#include <algorithm>
#include <bit>

#include "mirl/errors.h"
#include "mirl/text.h"

namespace mirl {
namespace {

constexpr std::string_view LINE_COMMENT = "//";

// A source with neither, as most are, is given back as it is; else the copy is made in `prepared`.
std::string_view WithoutTabsAndReturns(std::string_view source, std::string& prepared) {
  if (source.find('\t') == std::string_view::npos && source.find('\r') == std::string_view::npos) {
    return source;
  }
  prepared.reserve(source.size());
  size_t run = 0;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] != '\t' && source[i] != '\r') continue;
    prepared.append(source.substr(run, i - run)).append(source[i] == '\t' ? "    " : "");
    run = i + 1;
  }
  return prepared.append(source.substr(run));
}

std::string ExpectedTokensFromState(LexerState state) {
  const auto rules = RulesOf(state);
  std::string message = "Expected ";
  for (const TokenRule& rule : rules.first(rules.size() - 1)) {
    message += fmt::format("{}, ", NameOf(rule.type));
  }
  return fmt::format("{}or {}", message, NameOf(rules.back().type));
}

}  // namespace

TokenList Lexer::Tokenise(std::string_view source, std::string& prepared) {
  const std::string_view text = WithoutTabsAndReturns(source, prepared);
  Lexer lexer;
  lexer._asciiSource = text::IsAscii(text);
  lexer._tokens.reserve(text.size() / 8);
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lexer.TokeniseLine(text.substr(start, end - start));
    start = end + 1;
  }
  // A last empty line closes every level that is still open.
  lexer.TokeniseLine("");
  lexer._tokens.push_back({TokenType::EndOfInput, lexer._lineNumber + 1});
  return std::move(lexer._tokens);
}

int Lexer::LineIndentation(std::string_view line) {
  return text::Width(line.substr(0, text::LeadingSpace(line)));
}

void Lexer::TokeniseLine(std::string_view line) {
  _line = line;
  ++_lineNumber;
  _firstTokenOfLine = _tokens.size();
  _position = _counted = 0;
  _column = 0;
  _ascii = _asciiSource || text::IsAscii(line);
  _indentation = LineIndentation(line);
  MoveTo(SpaceAt(0));
  _column = _indentation;
  _counted = _position;
  _textStart = _position;
  TrackIndentation();
  while (_position < line.size() && !line.substr(_position).starts_with(LINE_COMMENT)) {
    ReadToken();
    MoveTo(_position + SpaceAt(_position));
  }
}

void Lexer::TrackIndentation() {
  const int level = _indentationStack.back().indentation;
  if (_shouldTrackNextIndentation && _indentation > level) {
    _indentationStack.push_back({_indentation, true});
    // A column of white space takes at least a byte, so the line has room for the piece.
    _tokens.push_back(
        {TokenType::Indent, _lineNumber, level, _line.substr(0, _indentation - level)});
    _shouldTrackNextIndentation = false;
  }
  while (_indentation < _indentationStack.back().indentation) {
    if (_indentationStack.back().tracked) _tokens.push_back({TokenType::Dedent, _lineNumber});
    _indentationStack.pop_back();
  }
}

void Lexer::ReadToken() {
  const auto rules = RulesOf(_state);
  for (uint32_t candidates = CandidateRules(_state, _line[_position]); candidates != 0;
       candidates &= candidates - 1) {
    const TokenRule& rule = rules[std::countr_zero(candidates)];
    const size_t length = MatchLength(rule.type, _state, _line.substr(_position));
    if (length == 0) continue;
    Emit(rule.type, _position + length);
    if (rule.entersState) EnterState(*rule.entersState);
    return;
  }
  Fail(ExpectedTokensFromState(_state));
}

void Lexer::Emit(TokenType type, size_t end) {
  const size_t start = type == TokenType::Text ? StartOfText() : _position;
  const size_t quotes = type == TokenType::String;  // A string's value is within its quotes.
  MoveTo(end);
  _tokens.push_back(
      {type, _lineNumber, Column(), _line.substr(start + quotes, end - start - 2 * quotes)});
  if (type != TokenType::Identifier) _textStart = end;
}

// Text takes in the identifiers and spaces before it, which makes one token of "wait 2".
size_t Lexer::StartOfText() {
  while (_tokens.size() > _firstTokenOfLine && _tokens.back().type == TokenType::Identifier) {
    _tokens.pop_back();
    if (_tokens.size() == _firstTokenOfLine) Fail("A command must begin on the line of its <<");
  }
  return _textStart;
}

void Lexer::EnterState(LexerState state) {
  _state = state;
  if (state == LexerState::ShortcutOption) _shouldTrackNextIndentation = true;
  if (_shouldTrackNextIndentation && _indentationStack.back().indentation < _indentation) {
    _indentationStack.push_back({_indentation, false});
  }
}

void Lexer::MoveTo(size_t position) { _position = position; }

size_t Lexer::SpaceAt(size_t position) const {
  if (!_ascii) return text::LeadingSpace(_line.substr(position));
  size_t end = position;
  while (end < _line.size() && (_line[end] == ' ' || (_line[end] >= '\t' && _line[end] <= '\r'))) {
    ++end;
  }
  return end - position;
}

// Counted only when a token needs it, and then only from where the count stopped. In a line of
// ASCII, as most are, a column is a byte.
int Lexer::Column() {
  if (_ascii) return _column = static_cast<int>(_position);
  _column += text::Width(_line.substr(_counted, _position - _counted));
  _counted = _position;
  return _column;
}

void Lexer::Fail(std::string_view message) {
  throw TokeniserException(fmt::format("{}:{}: {}", _lineNumber, Column(), message));
}

}  // namespace mirl
