#pragma once

#include "mirl/loader.h"
#include "mirl/syntax.h"

// What the lexer and the parser made of a node, for whoever is puzzled by a script. Each logs a
// heading, and then the listing as one text.
namespace mirl {

void PrintTokenList(const TokenList& tokens, const Logger& log);
void PrintParseTree(const syntax::Node& node, const Logger& log);

}  // namespace mirl
