#pragma once

#include <vector>

#include "engine/math/math.h"

namespace perch {

// The paper and the crayons for one drawing.
struct ColourPalette {
  // Those of assets/data/drawing_palettes.json, in order.
  static std::vector<ColourPalette> LoadAll();

  Color Background;
  std::vector<Color> Colours;
};

}  // namespace perch
