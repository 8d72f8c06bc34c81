/*
 * Creates and fills OpenGL ES textures from pixel sources, and keeps a running total of the bytes
 * they occupy. A source pushes rows into a callback during Upload, so its pixels are asked for
 * only then, and again after a Release. CoverageTexture instead keeps its bytes in memory, gathers
 * writes into one band of stale rows and sends that band on a later upload. Both kinds of upload
 * work on whatever is bound to GL_TEXTURE_2D, so the right texture must be bound first.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstring>
#include <utility>

#include "engine/render/image.h"
#include "engine/screen.h"

namespace perch {
namespace {

void SetSampling(const TextureSettings& settings) {
  const GLint filter = settings.smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Blending two levels would double the cost of every pixel on a software renderer.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  settings.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                  settings.repeatX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                  settings.repeatY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// Changed only in Texture::Hold, by the difference between a texture's old and new size.
size_t held = 0;

// The bytes of a chain of mipmap levels of the given size.
size_t ChainBytes(int width, int height, int levels, size_t pixelBytes) {
  size_t bytes = 0;
  for (int level = 0; level < levels; ++level) {
    // Sides halve, rounding down, but stop at 1: three levels of a 4 by 1 texture at 4 bytes a
    // pixel count 16 + 8 + 4 = 28 bytes.
    bytes += size_t(std::max(1, width >> level)) * std::max(1, height >> level) * pixelBytes;
  }
  return bytes;
}

std::vector<std::uint32_t> Premultiplied(const Image& image) {
  std::vector<std::uint32_t> pixels(size_t(image.Width()) * image.Height());
  const std::uint8_t* from = image.Bytes();
  for (std::uint32_t& pixel : pixels) {
    pixel = std::uint32_t{from[3]} << 24;
    // Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) / 255 = 101,
    // where plain division would give 100.
    for (int i = 0; i < 3; ++i) pixel |= (from[i] * from[3] + 127) / 255 << 8 * i;
    from += 4;
  }
  return pixels;
}

}  // namespace

Texture::Texture(int width, int height, TextureSettings settings, Source source)
    : _settings(settings),
      _width(std::max(1, width)),
      _height(std::max(1, height)),
      _source(std::move(source)) {}

Texture::~Texture() { Texture::Release(); }

TexturePtr Texture::FromImage(Image image, TextureSettings settings) {
  // The constructor raises each side to at least 1, so an empty image would give fewer pixels than
  // the texture has.
  if (image.Width() * image.Height() == 0) image = Image(1, 1);
  // Read before the lambda takes the image, since the order in which a call's arguments are
  // evaluated is not fixed.
  const int width = image.Width(), height = image.Height();
  return std::make_shared<Texture>(
      width, height, settings,
      [image = std::move(image)](const Rows& rows) { rows(0, 0, Premultiplied(image)); });
}

TexturePtr Texture::FromFile(const std::string& file, int maxSide, int largestSide) {
  std::optional<glm::ivec2> size = Image::SizeOf(file, largestSide);
  // Only the size is settled now: 4000 by 1000 with a maxSide of 1024 halves twice, to 1000 by
  // 250. Halving stops once the shorter side is 1, even if the longer one is still above maxSide.
  if (!size) return nullptr;
  while (std::max(size->x, size->y) > maxSide && std::min(size->x, size->y) > 1) *size /= 2;
  const auto read = [file, largestSide, width = size->x, height = size->y](const Rows& rows) {
    Image image = Image::Load(file, largestSide).value_or(Image());
    while (image.Width() > width) image = image.Halved();
    // A file that is damaged further in, or has changed since, shows as blank paper.
    if (image.Width() != width || image.Height() != height) image = Image(width, height, Color(1));
    rows(0, 0, Premultiplied(image));
  };
  return std::make_shared<Texture>(size->x, size->y, TextureSettings{.mipmaps = true}, read);
}

void Texture::Release() {
  // The name is deleted only while its Gpu still exists, but forgotten either way, so a second
  // call changes nothing.
  if (_name && !_gpu.expired()) glDeleteTextures(1, &_name);
  _name = 0;
  Hold(0);
}

size_t Texture::BytesOnCard() { return held; }

// Going from 100 bytes to 40 wraps the unsigned difference, yet the sum still comes out 60 lower.
void Texture::Hold(size_t bytes) { held += bytes - std::exchange(_held, bytes); }

int Texture::LevelsToSkip() const {
  // Below this size the sampler would choose the second level anyway.
  constexpr glm::ivec2 DENSE_SCREEN{630, 1120};
  // The answer is 1 or 0 levels. One short side is enough: a screen of 600 by 2000 pixels skips a
  // level.
  return _settings.dense && glm::any(glm::lessThan(Screen::Pixels(), DENSE_SCREEN));
}

void Texture::Upload(bool) {
  _skipped = LevelsToSkip();
  SetSampling(_settings);
  // The bit width of the longer side is the length of a full chain: 256 gives 9 levels, from 256
  // down to 1.
  const int chain = std::bit_width(unsigned(std::max(_width, _height)));
  const int levels = _settings.mipmaps ? std::min(chain, _settings.maxLevels) : 1;
  // This storage is immutable, so the same texture name cannot go through here twice.
  glTexStorage2D(GL_TEXTURE_2D, levels - _skipped, GL_RGBA8, _width >> _skipped,
                 _height >> _skipped);
  Hold(ChainBytes(_width >> _skipped, _height >> _skipped, levels - _skipped, 4));
  if (!_source) return;
  int given = 1;
  _source([&](int level, int row, std::span<const std::uint32_t> pixels) {
    if (level < _skipped) return;
    const int width = std::max(1, _width >> level);
    glTexSubImage2D(GL_TEXTURE_2D, level - _skipped, 0, row, width, pixels.size() / width, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
    given = std::max(given, level + 1);
  });
  // Generating would overwrite the levels after the first, so it is left out when the source has
  // reached the last one itself.
  if (given < levels) glGenerateMipmap(GL_TEXTURE_2D);
}

CoverageTexture::CoverageTexture(int width, int height, TextureSettings settings)
    : Texture(width, height, settings), _bytes(size_t(Width()) * Height()) {}

void CoverageTexture::Write(int x, int y, int width, int height,
                            std::span<const std::uint8_t> bytes) {
  if (width <= 0 || height <= 0) return;
  // Checked before anything is copied, because the memcpy below has no bounds of its own and a
  // failed call must leave the texture as it was.
  if (x < 0 || y < 0 || x + width > Width() || y + height > Height() ||
      bytes.size() < size_t(width) * height) {
    throw std::out_of_range("The pixels do not fit the texture.");
  }
  for (int row = 0; row < height; ++row) {
    std::memcpy(&_bytes[size_t(y + row) * Width() + x], &bytes[size_t(row) * width], width);
  }
  // One band covers all writes while the texture is stale: rows 2 to 5 and then 10 to 12 also send
  // the rows between. If it is not stale, the old band is dropped.
  _staleFrom = _stale ? std::min(_staleFrom, y) : y;
  _staleTo = _stale ? std::max(_staleTo, y + height) : y + height;
  _stale = true;
}

void CoverageTexture::Upload(bool first) {
  if (first) {
    SetSampling(_settings);
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Width(), Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 _bytes.data());
    const int levels =
        _settings.mipmaps ? std::bit_width(unsigned(std::max(Width(), Height()))) : 1;
    Hold(ChainBytes(Width(), Height(), levels, 1));
  } else {
    // Whole rows are sent even for a narrow write, since they lie next to each other in _bytes.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleFrom, Width(), _staleTo - _staleFrom, GL_RED,
                    GL_UNSIGNED_BYTE, &_bytes[size_t(_staleFrom) * Width()]);
  }
  if (_settings.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace perch
