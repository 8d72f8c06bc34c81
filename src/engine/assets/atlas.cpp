/*
 * Builds the sprites and page textures of an atlas from its index, without reading any pixels.
 * Each texture gets a function that loads its page file when the pixels are needed. Changing the
 * stage releases the staged pages, and the same function then reads the file for the new stage.
 */
#include "engine/assets/atlas.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/atlas_file.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace perch {
namespace {

template <class T>
T ReadBaked(const std::string& file) {
  try {
    // A missing file is read as empty text, which Read rejects as cut short, so it is logged and
    // gives an empty value.
    return atlas_file::Read<T>(Assets::Read(file).value_or(""));
  } catch (const std::runtime_error& error) {
    Log::Error("{}: {}", file, error.what());
    return {};
  }
}

// The levels are read one at a time, so that no more than one is in memory beside the texture. A
// damaged file gives the levels before the damage.
void LoadPage(const std::string& file, const Texture::Rows& rows) {
  // A level of 100 rows arrives as bands that start at rows 0, 32, 64 and 96, the last with 4
  // rows.
  constexpr int BAND_ROWS = 32;
  std::error_code failed;
  const auto size = std::filesystem::file_size(Assets::Path(file), failed);
  std::ifstream from(Assets::Path(file), std::ios::binary);
  try {
    // A size of 0 makes the first read throw, so a missing file is logged below and yields no
    // rows.
    atlas_file::Stream stream(from, failed ? 0 : size);
    const auto count = stream.Next<std::uint32_t>();
    for (int number = 0; number < int(count); ++number) {
      const auto level = stream.Next<atlas_file::Level>();
      level.Unpack(BAND_ROWS, [&](int row, auto pixels) { rows(number, row, pixels); });
    }
  } catch (const std::runtime_error& error) {
    Log::Error("{}: {}", file, error.what());
  }
}

// Whether all that is on the page was baked larger than it was drawn.
bool IsDense(const atlas_file::Index& index, int page) {
  return std::ranges::all_of(index.entries, [&](const atlas_file::Entry& entry) {
    // The width in texels is compared with the width as drawn. On a page 1024 wide, a uv width of
    // 0.25 is 256 texels; a trim of 2 units at 100 pixels per unit is 200, and 256 exceeds 1.15
    // times that, 230. A single drawing below the limit makes the whole page not dense.
    const float texels = entry.uv.width * static_cast<float>(index.pages[page].width);
    return entry.page != page || texels > 1.15f * entry.trim.width * entry.pixelsPerUnit;
  });
}

Rect ToRect(atlas_file::Box box) {
  return {{box.x, box.y}, {box.x + box.width, box.y + box.height}};
}

SpritePtr MakeSprite(const std::string& atlas, const atlas_file::Entry& entry, TexturePtr page) {
  auto sprite = std::make_shared<Sprite>(
      Sprite{.Name = atlas + "/" + entry.name,
             .Page = std::move(page),
             .PixelsPerUnit = entry.pixelsPerUnit,
             .Frame = ToRect(entry.frame),
             .Trim = ToRect(entry.trim),
             .Uv = ToRect(entry.uv),
             .Border = {entry.border[0], entry.border[1], entry.border[2], entry.border[3]}});
  for (const auto& [x, y] : entry.points) {
    sprite->Shape.Vertices.push_back(sprite->VertexAt({x, y}));
  }
  sprite->Shape.Triangles = entry.triangles;
  return sprite;
}

}  // namespace

Atlas::Atlas(const std::string& name, int stage) : _stage(std::make_shared<int>(stage)) {
  const std::string file = "art/" + name + ".atlas";
  // Checked first so that an atlas without a file stays empty without logging an error.
  if (!Assets::Exists(file)) return;
  const auto index = ReadBaked<atlas_file::Index>(file);

  for (const atlas_file::Page& page : index.pages) {
    // Name, number and page are copied, since the function runs after the constructor's locals are
    // gone. The stage is shared instead, so each load sees its value at that time.
    const auto source = [name, page, number = _pages.size(), shown = _stage](const auto& rows) {
      LoadPage(atlas_file::PageName(name, number, page, *shown), rows);
    };
    TextureSettings settings{.mipmaps = true, .repeatX = page.repeatX, .repeatY = page.repeatY};
    if (page.packed) settings.maxLevels = atlas_file::PACKED_LEVELS;
    // Until the push below, the count of pages is this page's own number.
    settings.dense = page.packed && IsDense(index, _pages.size());
    _pages.push_back(std::make_shared<Texture>(page.width, page.height, settings, source));
    if (page.staged) _stagedPages.push_back(_pages.back());
  }
  for (const atlas_file::Entry& entry : index.entries) {
    // Sprites on one page share its texture. An entry whose page isn't in the index throws.
    _sprites[entry.name] = MakeSprite(name, entry, _pages.at(entry.page));
  }
}

SpritePtr Atlas::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found != _sprites.end() ? found->second : nullptr;
}

void Atlas::ReleasePagesExcept(const std::vector<TexturePtr>& kept) {
  for (const TexturePtr& page : _pages) {
    // Release drops the pixels but not the Texture, so sprites keep a valid page.
    if (std::ranges::count(kept, page) == 0) page->Release();
  }
}

void Atlas::SetStage(int stage) {
  // The shared stage changes before the pages are released, so their next load picks the new file.
  // Setting the same stage again costs no reload.
  if (std::exchange(*_stage, stage) == stage) return;
  for (const TexturePtr& page : _stagedPages) page->Release();
}

}  // namespace perch
