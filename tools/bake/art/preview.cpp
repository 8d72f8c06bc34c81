/*
 * Copies the pages of an atlas into one sheet, lets cairo draw over it in place, and saves it.
 * Bitmaps start at the bottom row and cairo at the top, so both the pixels and the traced corners
 * are flipped.
 */
#include "bake/art/preview.h"

#include <cairo.h>

namespace perch::bake {
namespace {

// Only adds outlines to cairo's current path, which WritePreview strokes in one go. Each corner
// goes from units to its share of the trim, and through uv to a place on the page.
void Trace(cairo_t* cairo, const atlas_file::Entry& entry, const atlas_file::Page& page, int left) {
  for (size_t i = 0; i < entry.triangles.size(); ++i) {
    const auto [x, y] = entry.points[entry.triangles[i]];
    const float u = entry.uv.x + (x - entry.trim.x) / entry.trim.width * entry.uv.width;
    const float v = entry.uv.y + (y - entry.trim.y) / entry.trim.height * entry.uv.height;
    if (i % 3 == 0) cairo_new_sub_path(cairo);
    cairo_line_to(cairo, left + u * page.width, (1 - v) * page.height);
    if (i % 3 == 2) cairo_close_path(cairo);
  }
}

}  // namespace

void WritePreview(const Atlas& atlas, const Path& png, int stage, bool strips) {
  const auto& [pages, entries] = atlas.Index();
  // Holds one number more than there are pages: widths of 100 and 50 give 0, 100 and 150, the last
  // being the sheet's width.
  std::vector<int> lefts{0};
  int height = 1;
  for (const auto& page : pages) {
    lefts.push_back(lefts.back() + page.width);
    height = std::max(height, page.height);
  }

  Bitmap sheet(lefts.back(), height);
  for (size_t page = 0; page < pages.size(); ++page) {
    const Bitmap picture = atlas.PagePicture(page, stage);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        sheet.At(lefts[page] + x, picture.height - 1 - y) = SwapRedAndBlue(picture.At(x, y));
      }
    }
  }

  // The surface borrows the sheet's pixels, so the sheet must outlive it.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(sheet.pixels.data()), CAIRO_FORMAT_ARGB32, sheet.width,
      height, sheet.width * 4);
  cairo_t* cairo = cairo_create(surface);
  for (const auto& entry : entries) {
    if (strips) Trace(cairo, entry, pages[entry.page], lefts[entry.page]);
  }
  cairo_set_source_rgb(cairo, 1, 0, 1);
  cairo_set_line_width(cairo, 1);
  cairo_stroke(cairo);
  cairo_destroy(cairo);
  // Keeping the status lets the surface be freed before the throw.
  const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + png.string());
}

}  // namespace perch::bake
