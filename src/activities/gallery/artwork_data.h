#pragma once

#include <string>

#include "engine/render/forward.h"

namespace perch {

// A saved drawing, ready to hang.
struct ArtworkData {
  // The full name, as in "snail_3".
  std::string Name;
  SpritePtr Artwork;
};

}  // namespace perch
