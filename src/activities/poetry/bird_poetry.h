#pragma once

#include "activities/poetry/poem.h"

namespace perch {

// Builds poems from the nodes of the poem script.
class BirdPoetry {
public:
  static constexpr const char* BLANK = "<<poemblank>>";

  static bool Exists(const std::string& name);
  // The missing line is markup, so pass what a player typed through RichText::Literal. A name that
  // the script lacks is logged, and gives a poem of that line alone.
  static Poem CreatePoem(Language language, const std::string& name,
                         const std::string& missingLine);
};

}  // namespace perch
