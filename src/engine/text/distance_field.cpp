/*
 * Turns a glyph into a signed distance field. The glyph is rasterised finer than the field and
 * seeds two grids, one with squared distances to the shape and one with squared distances to what
 * surrounds it. Spread extends both over all cells, and the difference of their roots, averaged
 * over each texel, becomes a byte.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font_face.h"

namespace perch {
namespace {

// The glyph is measured on a grid this much finer than the field.
constexpr int FINE = 2;
// Marks a cell with no known distance. It is finite because the crossings subtract such values
// from each other, and two infinities would give NaN.
constexpr float FAR = 1e8f;

// Turns squared distances that are known near the outline into squared distances everywhere. Along
// each column and then each row, the answer is the lower envelope of one parabola for each cell.
void Spread(std::vector<float>& grid, int width, int height) {
  const int longest = std::max(width, height);
  std::vector<float> values(longest);
  std::vector<float> starts(longest + 1);
  std::vector<int> roots(longest);
  // Handles one column or row, chosen by the stride. The line is copied first, because its results
  // overwrite it.
  const auto pass = [&](int first, int stride, int length) {
    for (int i = 0; i < length; ++i) values[i] = grid[first + i * stride];
    const auto crossing = [&](int a, int b) {
      // Where the parabolas of two cells meet. With values 0 at cell 0 and 8 at cell 4 that is (8
      // + 16) / 8 = 3, and cell 0 is the nearer up to there.
      return (values[a] - values[b] + float(a * a - b * b)) / float(2 * (a - b));
    };
    // Parabola k of the envelope belongs to cell roots[k] and is the lowest from starts[k] to
    // starts[k + 1].
    int top = 0;
    roots[0] = 0;
    // No crossing comes this low: FAR next to 0 gives about -5e7. So the first parabola is never
    // dropped below place 0.
    starts[0] = -FAR;
    starts[1] = FAR;
    for (int i = 1; i < length; ++i) {
      while (crossing(i, roots[top]) <= starts[top]) --top;
      // A parabola that the new one overtakes before its own start is nowhere the lowest, and has
      // been dropped by now.
      starts[top + 1] = crossing(i, roots[top]);
      roots[++top] = i;
      starts[top + 1] = FAR;
    }
    for (int i = 0, k = 0; i < length; ++i) {
      while (starts[k + 1] < float(i)) ++k;
      grid[first + i * stride] = values[roots[k]] + float((i - roots[k]) * (i - roots[k]));
    }
  };
  for (int x = 0; x < width; ++x) pass(x, width, height);
  // The rows add the horizontal part to what the columns left: 3 cells down and 4 across give 9 +
  // 16 = 25.
  for (int y = 0; y < height; ++y) pass(y * width, 1, width);
}

}  // namespace

DistanceField DistanceField::Of(const FontFace& face, std::uint32_t glyph) {
  const FontFace::Coverage coverage = face.Rasterise(glyph, TEXELS_PER_EM * FINE);
  // Half texels round up, and the margin leaves room for the values to fall to zero: 61 fine
  // pixels make 31 + 14 = 45 texels.
  DistanceField field{.width = (coverage.width + FINE - 1) / FINE + 2 * SPREAD,
                      .height = (coverage.height + FINE - 1) / FINE + 2 * SPREAD};
  const Vec2 topLeft = Vec2(coverage.left, coverage.top) / float(FINE) + Vec2(-SPREAD, SPREAD);
  field.quad = {(topLeft - Vec2(0, field.height)) / float(TEXELS_PER_EM),
                (topLeft + Vec2(field.width, 0)) / float(TEXELS_PER_EM)};

  // A partly covered pixel tells how far its centre is from the outline.
  const int width = field.width * FINE;
  const int height = field.height * FINE;
  std::vector<float> outside(std::size_t(width) * height, FAR);
  std::vector<float> inside(outside.size(), 0);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const int covered = coverage.pixels[y * coverage.width + x];
      if (covered == 0) continue;
      // A pixel covered by 51 of 255 has its centre about 0.3 outside, so it seeds outside with
      // 0.09 and inside with 0.
      const float depth = float(covered) / 255 - 0.5f;
      const int cell = (y + SPREAD * FINE) * width + x + SPREAD * FINE;
      outside[cell] = depth < 0 ? depth * depth : 0;
      // Full coverage tells only that the outline is not here, so the distance is left for Spread
      // to find.
      inside[cell] = covered == 255 ? FAR : depth > 0 ? depth * depth : 0;
    }
  }
  Spread(outside, width, height);
  Spread(inside, width, height);

  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      float sum = 0;
      for (int sample = 0; sample < FINE * FINE; ++sample) {
        const int cell = (y * FINE + sample / FINE) * width + x * FINE + sample % FINE;
        sum += std::sqrt(inside[cell]) - std::sqrt(outside[cell]);
      }
      // One division by FINE * FINE averages the samples, and the third FINE turns fine pixels
      // into texels. Emboldening moves the outline outwards by a share of an em.
      const float depth = sum / (FINE * FINE * FINE) + face.Embolden() * TEXELS_PER_EM;
      // Depth 0 gives 128, 3.5 texels inside gives 191, and 7 or more outside gives 0.
      const float value = std::clamp(0.5f + depth / (2 * SPREAD), 0.f, 1.f);
      field.texels.push_back(std::uint8_t(std::lround(value * 255)));
    }
  }
  return field;
}

}  // namespace perch
