#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mirl/lexer_rules.h"
#include "mirl/token.h"

namespace mirl {

// Turns the source of one node into tokens, line by line. Most of a node is free text, which is cut
// around commands, links and option arrows; the indentation under an option becomes Indent and
// Dedent tokens. The state carries over, so a command may go on in the next line.
class Lexer {
public:
  // The tokens' values are pieces of the source, or of `prepared` when its tabs and returns had to
  // be replaced first, so both must outlive the tokens. Throws TokeniserException.
  static TokenList Tokenise(std::string_view source, std::string& prepared);
  // The length of the line's leading white space, in the characters of a column.
  static int LineIndentation(std::string_view line);

private:
  struct Level {
    int indentation;
    bool tracked;  // Only the levels under an option are reported to the parser.
  };

  void TokeniseLine(std::string_view line);
  void TrackIndentation();
  void ReadToken();
  void Emit(TokenType type, size_t end);
  size_t StartOfText();
  void EnterState(LexerState state);
  void MoveTo(size_t position);
  // The bytes of white space there; a line of ASCII needs no decoding.
  size_t SpaceAt(size_t position) const;
  int Column();
  [[noreturn]] void Fail(std::string_view message);

  TokenList _tokens;
  LexerState _state = LexerState::Base;
  std::vector<Level> _indentationStack{{0, false}};
  bool _shouldTrackNextIndentation = false;

  std::string_view _line;
  int _lineNumber = 0;
  int _indentation = 0;
  size_t _firstTokenOfLine = 0;
  size_t _position = 0;       // In bytes.
  size_t _counted = 0;        // How far the column has been counted.
  int _column = 0;            // In characters, up to _counted.
  bool _asciiSource = false;  // Then no line needs to be looked at for other characters.
  bool _ascii = true;
  size_t _textStart = 0;  // The end of the line's last token that is no identifier.
};

}  // namespace mirl
