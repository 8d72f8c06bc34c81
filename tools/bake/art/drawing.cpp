/*
 * Turns an SVG into a Drawing: packed pictures, and an entry with its frame, border and triangles
 * in units. Drawings with neither data-repeat nor data-slice are trimmed to what they show and
 * covered with strips; the others keep their whole box. Bitmaps count rows up from the bottom
 * while the view box counts down from the top, so y is turned round for the frame.
 */
#include "bake/art/drawing.h"

#include <fmt/core.h>

#include <cmath>

#include "bake/art/strips.h"

namespace perch::bake {
namespace {

constexpr int MARGIN = 3;
constexpr int MAX_SIDE = 4064;

// Adds MARGIN around the pixels that are not fully clear. The area can start below zero, where
// Crop leaves clear pixels. An empty picture gives one pixel, so that no size is zero.
Area ShownArea(const Bitmap& bitmap) {
  int left = bitmap.width, right = 0, bottom = bitmap.height, top = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      bottom = std::min(bottom, y);
      top = y + 1;
    }
  }
  if (top == 0) return {0, 0, 1, 1};
  return {left - MARGIN, bottom - MARGIN, right - left + 2 * MARGIN, top - bottom + 2 * MARGIN};
}

}  // namespace

Drawing Drawing::From(const Svg& svg, std::string name) {
  const auto box = svg.Numbers("viewBox", {0, 0, 0, 0});
  const auto pivot = svg.Numbers("data-pivot", {box[0] + box[2] / 2, box[1] + box[3] / 2});
  const auto slice = svg.Numbers("data-slice", {0, 0, 0, 0});
  const float unit = svg.Numbers("data-unit", {100})[0];
  const float scale = svg.Numbers("data-scale", {1})[0];
  const auto repeat = svg.Attribute("data-repeat");
  const int width = std::lround(box[2] * scale), height = std::lround(box[3] * scale);
  // A missing viewBox falls back to zeros and so ends here too.
  if (width < 1 || height < 1 || unit <= 0) {
    svg.Fail("viewBox, data-scale and data-unit must give the drawing a size");
  }
  if (std::max(width, height) > MAX_SIDE) {
    svg.Fail(fmt::format("{} x {} pixels is too large: lower data-scale", width, height));
  }

  Drawing drawing;
  drawing.bleeds = !repeat && svg.Attribute("data-slice");
  const bool trimmed = !repeat && !drawing.bleeds;
  const Bitmap first = svg.Render(width, height, 0);
  const Area area = trimmed ? ShownArea(first) : Area{0, 0, width, height};
  const Bitmap shown = first.Crop(area);
  drawing.pictures.push_back(shown.Pack());
  // Stages differ only in their colours, so the area found on the first serves them all, and they
  // share one entry.
  for (size_t stage = 1; svg.IsStaged() && stage < atlas_file::STAGES.size(); ++stage) {
    drawing.pictures.push_back(svg.Render(width, height, stage).Crop(area).Pack());
  }
  drawing.page = {.width = area.width,
                  .height = area.height,
                  .staged = svg.IsStaged(),
                  .packed = !repeat,
                  .repeatX = repeat && repeat->find('x') != std::string::npos,
                  .repeatY = repeat && repeat->find('y') != std::string::npos};

  auto& entry = drawing.entry;
  entry.name = std::move(name);
  entry.pixelsPerUnit = unit;
  // Measured from the pivot to the lower left corner: a viewBox of 0 0 200 100 with its pivot in
  // the middle and a unit of 100 gives -1, -0.5, 2, 1.
  entry.frame = {(box[0] - pivot[0]) / unit, (pivot[1] - box[1] - box[3]) / unit, box[2] / unit,
                 box[3] / unit};
  entry.border = {slice[0] / unit, slice[3] / unit, slice[2] / unit, slice[1] / unit};
  // Units for each pixel. Dividing by the rounded size makes the pixels fill the frame exactly.
  const float stepX = entry.frame.width / width, stepY = entry.frame.height / height;
  entry.trim = {entry.frame.x + area.x * stepX, entry.frame.y + area.y * stepY, area.width * stepX,
                area.height * stepY};
  const Cover cover = trimmed ? CoverWithStrips(shown, MARGIN) : CoverWhole(shown);
  entry.triangles = cover.triangles;
  for (const auto& point : cover.points) {
    entry.points.push_back({entry.trim.x + point.x * stepX, entry.trim.y + point.y * stepY});
  }
  return drawing;
}

}  // namespace perch::bake
