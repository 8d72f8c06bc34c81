#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "mirl/token.h"

namespace mirl {

// The state of the lexer decides which rules are tried, and in which order.
enum class LexerState {
  Base,
  ShortcutOption,
  Command,
  CommandOrExpression,
  Assignment,
  Expression,
  Link,
  LinkDestination,
};

struct TokenRule {
  TokenType type;
  std::optional<LexerState> entersState = {};
  bool delimitsText = false;  // Free text in this state ends where this token begins.
};

std::span<const TokenRule> RulesOf(LexerState state);

// The places among the state's rules of those that may match a token that begins with this byte,
// as bits from the lowest. The others need not be tried.
uint32_t CandidateRules(LexerState state, char first);

// How many bytes at the start of `rest`, which is not empty, make a token of this type; else 0.
size_t MatchLength(TokenType type, LexerState state, std::string_view rest);

}  // namespace mirl
