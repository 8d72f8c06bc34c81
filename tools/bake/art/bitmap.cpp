/*
 * Does the pixel work behind the atlas: cutting, pasting, halving, and run-length packing to and
 * from stored levels. At checks no bounds, so the methods clip or clamp what they read, while the
 * caller of Paste must leave room for the picture and its bleed.
 */
#include "bake/art/bitmap.h"

namespace perch::bake {

Bitmap::Bitmap(const atlas_file::Level& level) : width(level.width), height(level.height) {
  level.Unpack(height, [&](int, auto all) { pixels.assign(all.begin(), all.end()); });
}

Bitmap Bitmap::Crop(Area area) const {
  Bitmap part(area.width, area.height);
  // With an area.x of -3, column 0 lands in column 3 of the part, and what the source lacks stays
  // zero.
  for (int y = std::max(0, area.y); y < std::min(height, area.y + area.height); ++y) {
    for (int x = std::max(0, area.x); x < std::min(width, area.x + area.width); ++x) {
      part.At(x - area.x, y - area.y) = At(x, y);
    }
  }
  return part;
}

void Bitmap::Paste(const Bitmap& from, int x, int y, int bleed) {
  for (int row = -bleed; row < from.height + bleed; ++row) {
    for (int column = -bleed; column < from.width + bleed; ++column) {
      At(x + column, y + row) =
          from.At(std::clamp(column, 0, from.width - 1), std::clamp(row, 0, from.height - 1));
    }
  }
}

Bitmap Bitmap::Halve() const {
  Bitmap half(std::max(1, width / 2), std::max(1, height / 2));
  for (int y = 0; y < half.height; ++y) {
    // Where a side is odd, a pixel of the half covers three of these.
    const int bottom = y * height / half.height, top = (y + 1) * height / half.height;
    for (int x = 0; x < half.width; ++x) {
      // Five columns become two: the first averages columns 0 and 1, the second 2 to 4.
      const int left = x * width / half.width, right = (x + 1) * width / half.width;
      const std::uint32_t count = (top - bottom) * (right - left);
      for (int shift = 0; shift < 32; shift += 8) {
        // Starting from half the count rounds to the nearest value instead of down.
        std::uint32_t sum = count / 2;
        for (int row = bottom; row < top; ++row) {
          for (int column = left; column < right; ++column) sum += At(column, row) >> shift & 0xff;
        }
        half.At(x, y) |= sum / count << shift;
      }
    }
  }
  return half;
}

atlas_file::Level Bitmap::Pack() const {
  atlas_file::Level level{width, height};
  for (const std::uint32_t pixel : pixels) {
    // A run stops at 0xffff, so 70000 equal pixels make runs of 65535 and 4465.
    if (level.colours.empty() || level.colours.back() != pixel || level.lengths.back() == 0xffff) {
      level.colours.push_back(pixel);
      level.lengths.push_back(0);
    }
    ++level.lengths.back();
  }
  return level;
}

}  // namespace perch::bake
