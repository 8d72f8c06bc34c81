#pragma once

#include "engine/render/forward.h"

namespace perch {

constexpr int GRAIN_SIZE = 256;
// On a screen up to this high a speck is a pixel or two; on a higher one it grows in proportion.
constexpr float GRAIN_SCREEN_HEIGHT = 1280;

// A tile of paper specks, the same at every start.
TexturePtr MakeGrain();

}  // namespace perch
