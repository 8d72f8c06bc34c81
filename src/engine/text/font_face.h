#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace perch {

// One face of a font file: it shapes runs of text and draws single glyphs. The file is opened on
// first use, since the CJK faces are large and most players never need them. Lengths are in ems.
class FontFace {
public:
  struct Settings {
    std::filesystem::path file;
    int index = 0;       // Which face of a collection.
    float scale = 1;     // Matches the apparent size of the other faces.
    float embolden = 0;  // Added to every edge, to match their weight.
  };

  struct ShapedGlyph {
    std::uint32_t glyph = 0;
    int character = 0;
    float advance = 0;
    float x = 0;
    float y = 0;
  };

  struct Ink {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
  };

  // How much of each pixel a glyph covers, top row first. `left` and `top` are in pixels.
  struct Coverage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
  };

  explicit FontFace(Settings settings);
  ~FontFace();

  // False also for a character that the face maps to a blank outline.
  bool Has(char32_t c) const;
  // Letters never join into ligatures, so that each can be animated by itself.
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
  Ink InkOf(std::uint32_t glyph) const;
  Coverage Rasterise(std::uint32_t glyph, int pixelsPerEm) const;

  float Embolden() const { return _settings.embolden; }
  bool IsLoaded() const { return _file != nullptr; }

private:
  struct File;
  const File& Open() const;

  Settings _settings;
  mutable std::unique_ptr<File> _file;
};

}  // namespace perch
