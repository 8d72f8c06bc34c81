/*
 * Holds the tables that drive the lexer and the matchers that measure a token. RulesOf gives a
 * state's rules in the order to try them, CandidateRules narrows them by the next byte, and
 * MatchLength measures one type against the rest of the line. Spellings, text delimiters and
 * candidate bits are all derived from the rule tables and SpellingFor at compile time, so a change
 * there carries through. Nothing here keeps state between calls.
 */
#include "mirl/lexer_rules.h"

#include <algorithm>
#include <array>

#include "mirl/text.h"

namespace mirl {
namespace {

using enum TokenType;
using State = LexerState;

constexpr bool DELIMITS = true;

// clang-format off
constexpr TokenRule BASE[] = {
    {BeginCommand, State::Command, DELIMITS}, {OptionStart, State::Link, DELIMITS},
    {ShortcutOption, State::ShortcutOption}, {Text}};
constexpr TokenRule SHORTCUT_OPTION[] = {
    {BeginCommand, State::Expression, DELIMITS}, {Text, State::Base}};
// The keywords stand before Identifier, which would match them too. Text comes last because it can
// begin anywhere.
constexpr TokenRule COMMAND[] = {
    {Interrupt}, {If, State::Expression}, {Else}, {ElseIf, State::Expression}, {EndIf},
    {Set, State::Assignment}, {EndCommand, State::Base, DELIMITS},
    {Identifier, State::CommandOrExpression}, {Text}};
// What follows a command's first word decides its kind: `(` leads on to an expression, and
// otherwise the rest up to `>>` is free text.
constexpr TokenRule COMMAND_OR_EXPRESSION[] = {
    {LeftParen, State::Expression}, {EndCommand, State::Base, DELIMITS}, {Text}};
constexpr TokenRule ASSIGNMENT[] = {
    {Variable}, {EqualToOrAssign, State::Expression}, {AddAssign, State::Expression},
    {MinusAssign, State::Expression}, {MultiplyAssign, State::Expression},
    {DivideAssign, State::Expression}};
// Symbols match whatever follows them, so a longer one must stand before its own beginning: `>>`
// and `>=` before `>`, `==` before `=`, `!=` before `!`. Number before Minus makes `-3` one token,
// and Identifier is last since it also fits words such as `and`.
constexpr TokenRule EXPRESSION[] = {
    {EndCommand, State::Base}, {Number}, {String}, {LeftParen}, {RightParen}, {EqualTo},
    {EqualToOrAssign}, {NotEqualTo}, {GreaterThanOrEqualTo}, {GreaterThan}, {LessThanOrEqualTo},
    {LessThan}, {Add}, {Minus}, {Multiply}, {Divide}, {And}, {Or}, {Xor}, {Not}, {Variable},
    {Comma}, {True}, {False}, {Null}, {Identifier}};
// In `[[Go|Shop]]` the text ends at `|` and an identifier must follow; in `[[Shop]]` it ends at
// `]]`.
constexpr TokenRule LINK[] = {
    {OptionEnd, State::Base, DELIMITS}, {OptionDelimit, State::LinkDestination, DELIMITS}, {Text}};
constexpr TokenRule LINK_DESTINATION[] = {{Identifier}, {OptionEnd, State::Base}};
// clang-format on

// A token with a fixed form is written as a symbol, or as a word that no letter or digit follows.
struct Spelling {
  std::string_view symbol, word, otherWord;
};

// Types without a fixed form, such as Text and Number, get three empty strings, which Begins never
// matches.
constexpr Spelling SpellingFor(TokenType type) {
  switch (type) {
    case BeginCommand: return {"<<"};
    case EndCommand: return {">>"};
    case ShortcutOption: return {"->"};
    case OptionStart: return {"[["};
    case OptionDelimit: return {"|"};
    case OptionEnd: return {"]]"};
    case If: return {"", "if"};
    case ElseIf: return {"", "elseif"};
    case Else: return {"", "else"};
    case EndIf: return {"", "endif"};
    case Set: return {"", "set"};
    case Interrupt: return {"", "interrupt", "inter"};
    case True: return {"", "true"};
    case False: return {"", "false"};
    case Null: return {"", "null"};
    case LeftParen: return {"("};
    case RightParen: return {")"};
    case Comma: return {","};
    case EqualTo: return {"==", "is", "eq"};
    case GreaterThan: return {">", "gt"};
    case GreaterThanOrEqualTo: return {">=", "gte"};
    case LessThan: return {"<", "lt"};
    case LessThanOrEqualTo: return {"<=", "lte"};
    case NotEqualTo: return {"!=", "neq"};
    case Or: return {"||", "or"};
    case And: return {"&&", "and"};
    case Xor: return {"^", "xor"};
    case Not: return {"!", "not"};
    case EqualToOrAssign: return {"=", "to"};
    case Add: return {"+"};
    case Minus: return {"-"};
    case Multiply: return {"*"};
    case Divide: return {"/"};
    case AddAssign: return {"+="};
    case MinusAssign: return {"-="};
    case MultiplyAssign: return {"*="};
    case DivideAssign: return {"/="};
    default: return {};
  }
}

// Looked up for every rule tried at every token, so it is made into a table once.
constexpr auto SPELLINGS = [] {
  // The type's value is the index, so a type declared after Text would fall outside the table.
  std::array<Spelling, static_cast<size_t>(TokenType::Text) + 1> spellings;
  for (size_t i = 0; i < spellings.size(); ++i) spellings[i] = SpellingFor(TokenType(i));
  return spellings;
}();

constexpr const Spelling& SpellingOf(TokenType type) {
  return SPELLINGS[static_cast<size_t>(type)];
}

bool Begins(std::string_view rest, std::string_view form) {
  // An empty form stands for a missing spelling and must be refused, since any string starts with
  // it. `rest` must not be empty, because its first byte is read.
  return !form.empty() && rest.front() == form.front() && rest.starts_with(form);
}

size_t MatchSpelling(const Spelling& spelling, std::string_view rest) {
  if (Begins(rest, spelling.symbol)) return spelling.symbol.size();
  for (const std::string_view word : {spelling.word, spelling.otherWord}) {
    // `is` matches in `is 3` but not in `island`, where a letter follows.
    if (Begins(rest, word) && !text::StartsWithWordCharacter(rest.substr(word.size()))) {
      return word.size();
    }
  }
  return 0;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool InVariable(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.';
}
constexpr bool InIdentifier(char c) { return InVariable(c) || c == ':'; }

size_t EndOfRun(std::string_view rest, size_t from, bool (*belongs)(char)) {
  while (from < rest.size() && belongs(rest[from])) ++from;
  return from;
}

// A point counts only with a digit after it: `-3.5` gives 4, `3.` gives 1, and a lone `-` gives 0.
size_t MatchNumber(std::string_view rest) {
  const size_t sign = rest.starts_with('-');
  const size_t whole = EndOfRun(rest, sign, IsDigit);
  if (whole == sign) return 0;
  if (!rest.substr(whole).starts_with('.')) return whole;
  const size_t fraction = EndOfRun(rest, whole + 1, IsDigit);
  return fraction > whole + 1 ? fraction : whole;
}

// A backslash takes the next byte with it, so in `"a\"b"` the quote at 3 is jumped over and the
// one at 5 ends the string, giving 6. A string that is not closed within `rest` is no match.
size_t MatchString(std::string_view rest) {
  if (!rest.starts_with('"')) return 0;
  for (size_t i = 1; i < rest.size(); i += rest[i] == '\\' ? 2 : 1) {
    if (rest[i] == '"') return i + 1;
  }
  return 0;
}

size_t MatchVariable(std::string_view rest) {
  const size_t end = rest.starts_with('$') ? EndOfRun(rest, 1, InVariable) : 0;
  return end > 1 ? end : 0;
}

// No state has more than two delimiters of text.
struct Delimiters {
  std::string_view first, second;
};

// The next place of the delimiter's first character from `from`, or the end.
size_t FindStart(std::string_view rest, std::string_view delimiter, size_t from) {
  return delimiter.empty() ? rest.size()
                           : std::min(rest.find(delimiter.front(), from), rest.size());
}

size_t MatchText(const Delimiters& delimiters, std::string_view rest) {
  const auto& [first, second] = delimiters;
  // Most text holds neither delimiter, so only their first characters are looked for at first,
  // each with a search of its own that picks up where it stopped.
  size_t nextFirst = FindStart(rest, first, 0), nextSecond = FindStart(rest, second, 0);
  // In state Base, `a < b <<if` is first tried at 2, where a single `<` stands, and then at 6,
  // which is the result. A result of 0 means that a delimiter comes at once and there is no text.
  while (true) {
    const size_t at = std::min(nextFirst, nextSecond);
    if (at == rest.size()) return at;
    if (Begins(rest.substr(at), first) || Begins(rest.substr(at), second)) return at;
    if (at == nextFirst) nextFirst = FindStart(rest, first, at + 1);
    if (at == nextSecond) nextSecond = FindStart(rest, second, at + 1);
  }
}

// Indexed by the value of LexerState, so the order must be that of the enum.
constexpr std::span<const TokenRule> RULES[] = {
    BASE,       SHORTCUT_OPTION, COMMAND, COMMAND_OR_EXPRESSION,
    ASSIGNMENT, EXPRESSION,      LINK,    LINK_DESTINATION};
constexpr size_t STATES = std::size(RULES);

constexpr auto DELIMITERS = [] {
  std::array<Delimiters, STATES> delimiters{};
  for (size_t state = 0; state < STATES; ++state) {
    for (const TokenRule& rule : RULES[state]) {
      auto& [first, second] = delimiters[state];
      // A state's first delimiter fills `first` and the next one `second`; a third would overwrite
      // `second`. Only the symbol is taken, so a delimiter must have one.
      if (rule.delimitsText) (first.empty() ? first : second) = SpellingOf(rule.type).symbol;
    }
  }
  return delimiters;
}();

constexpr bool Starts(std::string_view form, char c) { return !form.empty() && form.front() == c; }

// Whether a token of this type can begin with the byte. Text can begin anywhere.
constexpr bool MayBegin(TokenType type, char c) {
  // This may let through a type that then fails to match, but must not refuse one that could, or
  // its rule would never become a candidate.
  switch (type) {
    case Text: return true;
    case Number: return c == '-' || IsDigit(c);
    case String: return c == '"';
    case Variable: return c == '$';
    case Identifier: return InIdentifier(c);
    default: {
      const Spelling& spelling = SPELLINGS[static_cast<size_t>(type)];
      return Starts(spelling.symbol, c) || Starts(spelling.word, c) ||
             Starts(spelling.otherWord, c);
    }
  }
}

// Trying every rule of a state at every token would cost more than all the rest of the lexer.
constexpr auto CANDIDATES = [] {
  std::array<std::array<uint32_t, 256>, STATES> candidates{};
  for (size_t state = 0; state < STATES; ++state) {
    for (size_t byte = 0; byte < 256; ++byte) {
      for (size_t rule = 0; rule < RULES[state].size(); ++rule) {
        if (MayBegin(RULES[state][rule].type, static_cast<char>(byte))) {
          // Bit n stands for rule n, which keeps the order of the rules. In Expression, `>` sets
          // bits 0, 8 and 9, for EndCommand, GreaterThanOrEqualTo and GreaterThan.
          candidates[state][byte] |= uint32_t{1} << rule;
        }
      }
    }
  }
  return candidates;
}();
static_assert(std::ranges::all_of(RULES, [](auto rules) { return rules.size() <= 32; }));

}  // namespace

std::span<const TokenRule> RulesOf(LexerState state) { return RULES[static_cast<int>(state)]; }

uint32_t CandidateRules(LexerState state, char first) {
  // Where char is signed, a byte from 0x80 up is negative and would index before the table without
  // the cast.
  return CANDIDATES[static_cast<int>(state)][static_cast<unsigned char>(first)];
}

size_t MatchLength(TokenType type, LexerState state, std::string_view rest) {
  switch (type) {
    case Text: return MatchText(DELIMITERS[static_cast<int>(state)], rest);
    case Number: return MatchNumber(rest);
    case String: return MatchString(rest);
    case Variable: return MatchVariable(rest);
    case Identifier: return EndOfRun(rest, 0, InIdentifier);
    default: return MatchSpelling(SpellingOf(type), rest);
  }
}

}  // namespace mirl
