#pragma once

#include <string>
#include <vector>

namespace perch {

// Lines for the bird to say, one after another. Line i is localised under Key + "_" + i. It has no
// lines when there was nothing to say.
struct LocalisableDialogue {
  std::vector<std::string> Lines;
  std::string Key;
};

}  // namespace perch
