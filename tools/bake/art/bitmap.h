#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/atlas_file.h"

namespace perch::bake {

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

// Premultiplied RGBA pixels, with the bottom row first.
struct Bitmap {
  Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}
  explicit Bitmap(const atlas_file::Level& level);

  std::uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }

  // The area may reach outside the bitmap, where it is clear.
  Bitmap Crop(Area area) const;
  // Repeats the outermost pixels of `from` for `bleed` more on every side.
  void Paste(const Bitmap& from, int x, int y, int bleed);
  Bitmap Halve() const;
  atlas_file::Level Pack() const;

  int width, height;
  std::vector<std::uint32_t> pixels;
};

// Turns RGBA into cairo's order of channels, and back.
constexpr std::uint32_t SwapRedAndBlue(std::uint32_t pixel) {
  return (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

}  // namespace perch::bake
