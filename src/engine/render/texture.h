#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/forward.h"

namespace perch {

class Gpu;

struct TextureSettings {
  bool smooth = true;
  bool mipmaps = false;
  bool repeatX = false;
  bool repeatY = false;
  // The most mipmap levels that it has, the first included.
  int maxLevels = 16;
  // Its first level is only for a dense screen. On any other that is left out, which saves three
  // quarters of the memory. The source must give every level.
  bool dense = false;
};

// A picture that shaders can read, with premultiplied alpha and (0, 0) at the bottom left. Nothing
// reaches the graphics card until the texture is first drawn.
class Texture {
public:
  // Takes RGBA pixels for whole rows of a mipmap level, from the given row up.
  using Rows = std::function<void(int level, int row, std::span<const std::uint32_t> pixels)>;
  // Gives every pixel of the first level, and of all the others or none.
  using Source = std::function<void(const Rows&)>;

  Texture(int width, int height, TextureSettings settings, Source source = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  static TexturePtr FromImage(Image image, TextureSettings settings = {.mipmaps = true});
  // The picture is read each time that it is uploaded, and halved until no side exceeds `maxSide`,
  // so it takes no memory while it is released. Null when the file is not a picture, or claims
  // more than `largestSide` pixels on a side (see Image::Load).
  static TexturePtr FromFile(const std::string& file, int maxSide, int largestSide);

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return {_width, _height}; }
  bool IsUploaded() const { return _name != 0; }
  // What all textures and render targets now hold on the card, by the size of their pixels.
  static size_t BytesOnCard();
  // Frees the card's copy. The source is asked again when the texture is next drawn.
  virtual void Release();

protected:
  friend class Gpu;

  // Counts the card's copy, at its size in bytes, until it is released.
  void Hold(size_t bytes);

  // Fills the texture, which is bound. It is called first of all, and again when `_stale` is set.
  virtual void Upload(bool first);

  TextureSettings _settings;
  bool _stale = false;
  std::weak_ptr<Gpu> _gpu;

private:
  int LevelsToSkip() const;

  int _skipped = 0;
  size_t _held = 0;
  int _width;
  int _height;
  Source _source;
  unsigned _name = 0;
};

// A texture of one byte a pixel that can be written piece by piece, as a sheet of glyphs is. A
// shader reads that byte in all four channels, which is white with that much alpha.
class CoverageTexture : public Texture {
public:
  CoverageTexture(int width, int height, TextureSettings settings = {});

  // The first row of `bytes` goes to row y, the next to y + 1.
  void Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);

private:
  void Upload(bool first) override;

  std::vector<std::uint8_t> _bytes;
  int _staleFrom = 0;
  int _staleTo = 0;
};

}  // namespace perch
