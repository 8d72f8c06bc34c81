#pragma once

#include "bake/art/bitmap.h"

namespace perch::bake {

// Triangles, in pixels, that cover all that a bitmap shows and little else.
struct Cover {
  std::vector<atlas_file::Point> points;
  std::vector<std::uint16_t> triangles;
};

Cover CoverWhole(const Bitmap& bitmap);
// Keeps `margin` clear pixels around the shapes, for the filter to fade out in.
Cover CoverWithStrips(const Bitmap& bitmap, int margin);

}  // namespace perch::bake
