/*
 * Answers from one font file which characters it can show, how a line of text is laid out, and how
 * large each glyph is and what it covers. Open reads the file on first use, once for FreeType,
 * which draws, and once for HarfBuzz, which shapes and measures. The other methods reach both
 * through it. Lengths from Shape and InkOf are in ems with the face's scale applied.
 */
#include "engine/text/font_face.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include "engine/text/unicode.h"

namespace perch {
namespace {

// The release function is part of the type, so the pointer needs no deleter passed to it.
template <typename T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
  return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Ligatures and contextual forms would replace letters according to their neighbours, such as one
// glyph for "fi". Without them letters keep glyphs of their own.
constexpr std::array FEATURES{Feature(HB_TAG('l', 'i', 'g', 'a'), false),
                              Feature(HB_TAG('c', 'l', 'i', 'g'), false),
                              Feature(HB_TAG('c', 'a', 'l', 't'), false)};

}  // namespace

struct FontFace::File {
  File() = default;
  File(const File&) = delete;
  // FT_Done_FreeType also frees the faces opened from the library, so outlines needs no call of
  // its own. Both calls put up with null, which a half-opened file relies on.
  ~File() {
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
  // From font units to ems, including the scale. At 1000 units per em and a scale of 0.88, an
  // advance of 1000 units becomes 0.88 em.
  float emsPerUnit = 0;
  // Measuring a glyph of a CJK face means reading its outline, and text asks for each often.
  mutable std::unordered_map<std::uint32_t, Ink> inks;
};

FontFace::FontFace(Settings settings) : _settings(std::move(settings)) {}
FontFace::~FontFace() = default;

const FontFace::File& FontFace::Open() const {
  if (_file) return *_file;
  // Kept local until everything is open, so a throw leaves _file empty and the next call tries
  // again.
  auto file = std::make_unique<File>();
  const char* path = _settings.file.c_str();
  if (FT_Init_FreeType(&file->library) != 0 ||
      FT_New_Face(file->library, path, _settings.index, &file->outlines) != 0) {
    throw std::runtime_error(fmt::format("The font {} is missing or damaged.", path));
  }
  // These two handles let go at the end of the function. HarfBuzz counts references, so the font
  // keeps the face alive, and the face the blob.
  const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path));
  const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), _settings.index));
  // A new HarfBuzz font is scaled to the face's units per em, so its positions arrive in font
  // units.
  file->shaper = hb_font_create(face.get());
  file->emsPerUnit = _settings.scale / float(hb_face_get_upem(face.get()));
  _file = std::move(file);
  return *_file;
}

bool FontFace::Has(char32_t c) const {
  hb_codepoint_t glyph = 0;
  if (!hb_font_get_nominal_glyph(Open().shaper, c, &glyph)) return false;
  const Ink ink = InkOf(glyph);
  // A glyph without ink counts as missing unless the character is a space, so that Font::FaceFor
  // goes on to a face that really draws it.
  return ink.right > ink.left || unicode::IsSpace(c);
}

std::vector<FontFace::ShapedGlyph> FontFace::Shape(std::u32string_view text) const {
  const File& file = Open();
  const std::vector<hb_codepoint_t> units(text.begin(), text.end());
  const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  // At this level a combining mark keeps its own cluster instead of joining its base's, so each
  // glyph leads back to a single character.
  hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_add_codepoints(buffer.get(), units.data(), int(units.size()), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Left unset, the machine's locale would choose the regional forms of Han characters.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  // This fills in only what is still unset, which leaves just the script to be guessed from the
  // text.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(file.shaper, buffer.get(), FEATURES.data(), FEATURES.size());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph index, and cluster the place in the text of the
    // character it came from.
    glyphs.push_back({.glyph = infos[i].codepoint,
                      .character = int(infos[i].cluster),
                      .advance = float(places[i].x_advance) * file.emsPerUnit,
                      .x = float(places[i].x_offset) * file.emsPerUnit,
                      .y = float(places[i].y_offset) * file.emsPerUnit});
  }
  return glyphs;
}

FontFace::Ink FontFace::InkOf(std::uint32_t glyph) const {
  const File& file = Open();
  // One lookup either finds the glyph or makes an empty entry to fill in.
  const auto [known, added] = file.inks.try_emplace(glyph);
  if (!added) return known->second;
  hb_glyph_extents_t box{};
  // If this fails, the box stays zero and the glyph is remembered as having no ink.
  hb_font_get_glyph_extents(file.shaper, glyph, &box);
  return known->second = {.left = float(box.x_bearing) * file.emsPerUnit,
                          .bottom = float(box.y_bearing + box.height) * file.emsPerUnit,
                          .right = float(box.x_bearing + box.width) * file.emsPerUnit,
                          .top = float(box.y_bearing) * file.emsPerUnit};
}

FontFace::Coverage FontFace::Rasterise(std::uint32_t glyph, int pixelsPerEm) const {
  FT_Face face = Open().outlines;
  // The size is in 64ths of a point, and at 72 dpi a point is a pixel. 128 pixels at a scale of
  // 0.88 give 7208. It is set on each call because the face keeps the last one.
  FT_Set_Char_Size(face, 0, FT_F26Dot6(float(pixelsPerEm) * _settings.scale * 64), 72, 72);
  // Without hinting the outline keeps its designed shape, and bitmaps embedded in the font are
  // passed over in favour of it. On failure the coverage is empty.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Coverage coverage{int(bitmap.width), int(bitmap.rows), face->glyph->bitmap_left,
                    face->glyph->bitmap_top};
  for (int y = 0; y < coverage.height; ++y) {
    // Rows in FreeType's bitmap may be padded, so they are copied one by one into a tight array of
    // width times height. The bitmap itself lasts only until the face loads another glyph.
    const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
    coverage.pixels.insert(coverage.pixels.end(), row, row + coverage.width);
  }
  return coverage;
}

}  // namespace perch
