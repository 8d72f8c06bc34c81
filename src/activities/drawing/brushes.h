#pragma once

#include "activities/drawing/pigmora/brush.h"

namespace perch {

// A soft wax crayon, which thins a little as the finger speeds up.
std::shared_ptr<const pigmora::Brush> MakeCrayonBrush();
// Covers the whole canvas with the line's colour.
std::shared_ptr<const pigmora::Brush> MakeFloodBrush();

}  // namespace perch
