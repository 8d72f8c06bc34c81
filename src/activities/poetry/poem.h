#pragma once

#include <string>
#include <vector>

#include "core/localisation/language.h"

namespace perch {

// A poem in one language, with something in the place of its missing line.
struct Poem {
  std::string Name;  // The title of its node, and the key of its records.
  std::vector<std::string> Lines;
  int BlankLineIndex = 0;
  std::string FullText;
  std::string CompletedLine;  // The player's line, once the book has looked it up.
  perch::Language Language = perch::Language::English;

  // The full text with another line in the blank.
  std::string TextWithLine(const std::string& line) const;
};

}  // namespace perch
