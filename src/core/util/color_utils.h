#pragma once

#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace perch {

struct ColorUtils {
  // From "RRGGBB" or "RRGGBBAA". A channel that cannot be read is full.
  static Color ToColor(std::string_view hex);
  // As "RRGGBB".
  static std::string ToHex(Color color);
};

}  // namespace perch
