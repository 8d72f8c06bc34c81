#pragma once

#include "engine/math/math.h"

namespace perch {

// The three colours of a painted shape.
struct Paint {
  Color Top, Bottom, Grain;
};

}  // namespace perch
