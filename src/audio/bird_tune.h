#pragma once

#include <array>
#include <string>
#include <vector>

namespace perch {

// A composed tune, with a line for each line of a poem.
struct BirdTune {
  struct Note {
    std::string NoteName;
    float Duration = 0;

    bool IsRest() const { return NoteName == "Gap"; }
  };

  // The tunes of assets/data/tunes.json, one for each life stage.
  static std::vector<BirdTune> LoadAll();

  std::array<std::vector<Note>, 4> Lines;
};

}  // namespace perch
