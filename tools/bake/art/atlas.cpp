/*
 * Packs drawings onto pages and writes them as atlas files. The constructor does all the layout:
 * packed drawings without life stages first, then the staged ones, then a page of its own for each
 * drawing that is not packed. _places and the entries of _index keep the order of _drawings, and
 * the const methods only read them. PagePicture pastes a page together on demand, and Write halves
 * that picture into its smaller levels.
 */
#include "bake/art/atlas.h"

#include <cmath>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace perch::bake {
namespace {

using atlas_file::PACKED_LEVELS;
// Drawings are placed by cells, each one pixel of the smallest level, so neighbours never mix.
constexpr int CELL = 1 << (PACKED_LEVELS - 1);
constexpr int PAGE_CELLS = 2048 / CELL;

// Rounds up to whole cells and adds an empty one on either side: with a CELL of 8, 20 pixels take
// 3 + 2 = 5 cells.
int CellsFor(int pixels) { return (pixels + CELL - 1) / CELL + 2; }

}  // namespace

Atlas::Atlas(std::vector<Drawing> drawings)
    : _drawings(std::move(drawings)), _places(_drawings.size()) {
  PackPages(false);
  PackPages(true);
  for (size_t i = 0; i < _drawings.size(); ++i) {
    auto& [entry, own, bleeds, pictures] = _drawings[i];
    if (!own.packed) {
      // These pages come after the packed ones, so the numbers that FillPage gave out stay right.
      // The place stays at 0, 0, and uv spans the page.
      entry.page = _index.pages.size();
      _index.pages.push_back(own);
    }
    const float width = _index.pages[entry.page].width, height = _index.pages[entry.page].height;
    entry.uv = {_places[i].x / width, _places[i].y / height, own.width / width,
                own.height / height};
    _index.entries.push_back(entry);
  }
}

void Atlas::PackPages(bool staged) {
  std::vector<size_t> waiting;
  for (size_t i = 0; i < _drawings.size(); ++i) {
    if (_drawings[i].page.packed && _drawings[i].page.staged == staged) waiting.push_back(i);
  }
  while (!waiting.empty()) FillPage(waiting, staged);
}

// Adds a page, and takes the drawings that fit on it off the waiting list.
void Atlas::FillPage(std::vector<size_t>& waiting, bool staged) {
  std::vector<stbrp_rect> rects;
  int widest = 0, tallest = 0, area = 0;
  for (const size_t i : waiting) {
    const int width = CellsFor(_drawings[i].page.width);
    const int height = CellsFor(_drawings[i].page.height);
    rects.push_back({.id = int(i), .w = width, .h = height});
    widest = std::max(widest, width);
    tallest = std::max(tallest, height);
    area += width * height;
  }
  // Aims a little wider than square: 10000 cells give 120 across. The page has room for the widest
  // and the tallest drawing, so each call places at least one and the loop in PackPages ends.
  const int width = std::max(widest, std::min(PAGE_CELLS, int(std::sqrt(area) * 1.2f)));
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, std::max(tallest, PAGE_CELLS), nodes.data(), width);
  stbrp_pack_rects(&packer, rects.data(), rects.size());

  atlas_file::Page page{.staged = staged};
  waiting.clear();
  for (const stbrp_rect& rect : rects) {
    if (!rect.was_packed) {
      waiting.push_back(rect.id);
      continue;
    }
    _drawings[rect.id].entry.page = _index.pages.size();
    _places[rect.id] = {(rect.x + 1) * CELL, (rect.y + 1) * CELL};
    // The page shrinks to the cells in use but stays a multiple of CELL, so it halves evenly down
    // to the last level.
    page.width = std::max(page.width, (rect.x + rect.w) * CELL);
    page.height = std::max(page.height, (rect.y + rect.h) * CELL);
  }
  _index.pages.push_back(page);
}

Bitmap Atlas::PagePicture(size_t page, int stage) const {
  Bitmap picture(_index.pages[page].width, _index.pages[page].height);
  for (size_t i = 0; i < _drawings.size(); ++i) {
    const Drawing& drawing = _drawings[i];
    if (drawing.entry.page != int(page)) continue;
    picture.Paste(Bitmap(drawing.pictures[drawing.page.staged ? stage : 0]), _places[i].x,
                  _places[i].y, drawing.bleeds ? CELL : 0);
  }
  return picture;
}

void Atlas::Write(const Path& out, const std::string& name) const {
  WriteFile(out / "art" / (name + ".atlas"), atlas_file::Write(_index));
  for (size_t number = 0; number < _index.pages.size(); ++number) {
    const atlas_file::Page& page = _index.pages[number];
    for (size_t stage = 0; stage < (page.staged ? atlas_file::STAGES.size() : 1); ++stage) {
      Bitmap picture = PagePicture(number, stage);
      std::vector levels{picture.Pack()};
      // Past PACKED_LEVELS a cell would be less than a pixel. A page with a single drawing has no
      // neighbours to mix, so it goes down to one pixel.
      while (page.packed ? levels.size() < PACKED_LEVELS : picture.pixels.size() > 1) {
        picture = picture.Halve();
        levels.push_back(picture.Pack());
      }
      WriteFile(out / atlas_file::PageName(name, number, page, stage),
                atlas_file::Write(std::move(levels)));
    }
  }
}

}  // namespace perch::bake
