/*
 * Finds triangles that cover what a bitmap shows, so that fewer clear pixels are drawn.
 * CoverWithStrips cuts the height into strips, RunsBetween finds the used stretches of columns in
 * each, and Triangulate joins them into triangles with shared points. Where strips would save too
 * little, CoverWhole gives a single rectangle.
 */
#include "bake/art/strips.h"

#include <map>
#include <set>

namespace perch::bake {
namespace {

// Every edge costs some time too, so strips are coarse, and narrow gaps are drawn over.
constexpr int MIN_STRIP_HEIGHT = 32;
constexpr int MAX_STRIPS = 24;
constexpr int MIN_GAP = 48;
constexpr int SNAP = 8;
constexpr float WORTHWHILE_SHARE = 0.85f;

struct Run {
  int left, right;
  bool operator==(const Run&) const = default;
};

struct Strip {
  int bottom, top;
  std::vector<Run> runs;
};

std::vector<Run> RunsBetween(const Bitmap& bitmap, int bottom, int top, int margin) {
  std::vector<bool> used(bitmap.width);
  // Looks `margin` rows past the strip as well, so that a shape just above or below keeps its
  // clear pixels here.
  for (int y = std::max(0, bottom - margin); y < std::min(bitmap.height, top + margin); ++y) {
    for (int x = 0; x < bitmap.width; ++x) used[x] = used[x] || bitmap.At(x, y) != 0;
  }
  std::vector<Run> runs;
  for (int x = 0; x < bitmap.width; ++x) {
    if (!used[x]) continue;
    // Both sides move out to multiples of SNAP, so neighbouring strips more often match and can
    // merge. With a margin of 3, column 20 gives 16 to 24, and column 21 gives 16 to 32.
    const int left = std::max(0, x - margin) / SNAP * SNAP;
    const int right = std::min(bitmap.width, (x + margin + SNAP) / SNAP * SNAP);
    if (runs.empty() || left - runs.back().right >= MIN_GAP) runs.push_back({left, right});
    runs.back().right = right;
  }
  return runs;
}

// A corner of one strip that lay part-way along an edge of the next would let pinholes through
// when the sprite turns. So each edge is split at every corner that touches it.
Cover Triangulate(const std::vector<Strip>& strips) {
  std::map<int, std::set<int>> corners;
  for (const Strip& strip : strips) {
    for (const Run& run : strip.runs) {
      for (const int y : {strip.bottom, strip.top}) corners[y].insert({run.left, run.right});
    }
  }

  Cover cover;
  std::map<std::pair<int, int>, std::uint16_t> numbers;
  const auto add = [&](int x, int y) {
    const auto [found, isNew] = numbers.emplace(std::pair(x, y), cover.points.size());
    if (isNew) cover.points.push_back({float(x), float(y)});
    cover.triangles.push_back(found->second);
  };
  for (const Strip& strip : strips) {
    for (const Run& run : strip.runs) {
      auto low = corners[strip.bottom].find(run.left), high = corners[strip.top].find(run.left);
      // Walks both edges from left to right, and each triangle moves on along the edge whose next
      // corner comes first. For a run from 0 to 64 with one more corner at 32 on top, the top goes
      // to 32, the bottom to 64, then the top to 64: three triangles.
      while (*low < run.right || *high < run.right) {
        add(*low, strip.bottom);
        add(*high, strip.top);
        if (*high == run.right || (*low < run.right && *std::next(low) <= *std::next(high))) {
          add(*++low, strip.bottom);
        } else {
          add(*++high, strip.top);
        }
      }
    }
  }
  return cover;
}

}  // namespace

Cover CoverWhole(const Bitmap& bitmap) {
  return Triangulate({{0, bitmap.height, {{0, bitmap.width}}}});
}

Cover CoverWithStrips(const Bitmap& bitmap, int margin) {
  // A height of 100 gives 3 strips, which end at 33, 66 and 100.
  const int count = std::clamp(bitmap.height / MIN_STRIP_HEIGHT, 1, MAX_STRIPS);
  std::vector<Strip> strips;
  int area = 0;
  for (int i = 0; i < count; ++i) {
    const int bottom = i * bitmap.height / count, top = (i + 1) * bitmap.height / count;
    auto runs = RunsBetween(bitmap, bottom, top, margin);
    for (const Run& run : runs) area += (run.right - run.left) * (top - bottom);
    // A strip with the same runs as the last only raises its top. An empty strip is kept too, or
    // the one below would grow across the gap.
    if (strips.empty() || strips.back().runs != runs) strips.push_back({bottom, top, runs});
    strips.back().top = top;
  }
  const bool small = bitmap.width < 2 * MIN_GAP && bitmap.height < 2 * MIN_GAP;
  if (small || area > WORTHWHILE_SHARE * bitmap.pixels.size()) return CoverWhole(bitmap);
  return Triangulate(strips);
}

}  // namespace perch::bake
