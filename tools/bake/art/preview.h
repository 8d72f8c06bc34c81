#pragma once

#include "bake/art/atlas.h"

namespace perch::bake {

// Writes an atlas's pages side by side as a PNG, with the triangles drawn over them if asked.
void WritePreview(const Atlas& atlas, const Path& png, int stage, bool strips);

}  // namespace perch::bake
