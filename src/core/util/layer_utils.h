#pragma once

#include <bit>

namespace perch {

struct LayerUtils {
  // The highest layer of a mask; 31 for an empty one.
  static constexpr int ToLayer(int mask) {
    return mask <= 0 ? 31 : static_cast<int>(std::bit_width(static_cast<unsigned>(mask))) - 1;
  }
};

}  // namespace perch
