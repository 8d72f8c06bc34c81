/*
 * Decodes, encodes, shrinks and saves pictures held as RGBA bytes with the bottom row first. The
 * codecs work from the top row down, so rows are turned over on the way in and walked backwards on
 * the way out. Loading goes in stages: the head gives a size, the size limits how much is read,
 * and only then are the pixels decoded. Failures in loading and saving come back as an empty
 * result or false.
 */
#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/log.h"
#include "engine/platform/files.h"

// This one needs FILE to be declared first.
#include <jpeglib.h>

namespace perch {
namespace {

// Every header that the game writes, and far more, fits in this.
constexpr size_t HEAD_BYTES = 64 * 1024;

// More than any file of a picture of that size that the game writes, at any quality, could hold.
size_t MostBytes(glm::ivec2 size) { return size_t(size.x) * size.y * 8 + HEAD_BYTES; }

std::array<std::uint8_t, 4> ToBytes(Color colour) {
  const glm::u8vec4 bytes = glm::round(glm::clamp(colour, 0.0f, 1.0f) * 255.0f);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : _width(width), _height(height), _bytes(size_t(width) * height * 4) {
  // The vector starts out zeroed, which is already transparent black.
  if (fill == Color(0)) return;
  const auto bytes = ToBytes(fill);
  for (size_t at = 0; at < _bytes.size(); at += 4) std::memcpy(&_bytes[at], bytes.data(), 4);
}

// The try covers the whole body, so running out of memory for the Image gives nothing, just as a
// damaged file does.
std::optional<Image> Image::Decode(std::string_view bytes) try {
  int width, height, channels;
  // Owned from the start, so that the pixels are freed even if making the Image throws. The last
  // argument asks for four channels whatever the file holds.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), bytes.size(), &width,
                            &height, &channels, 4),
      stbi_image_free);
  if (!pixels) return std::nullopt;
  Image image(width, height);
  const size_t stride = size_t(width) * 4;
  for (int row = 0; row < height; ++row) {
    // In a picture 4 high, decoded row 0 is the top one and goes to row 3.
    std::memcpy(&image._bytes[(height - 1 - row) * stride], pixels.get() + row * stride, stride);
  }
  return image;
} catch (const std::bad_alloc&) {
  Log::Warning("There is no memory to decode a picture of {} bytes", bytes.size());
  return std::nullopt;
}

std::optional<glm::ivec2> Image::SizeOf(const std::filesystem::path& file,
                                        std::optional<std::string_view> bytes, int largestSide) {
  glm::ivec2 size;
  // The decoder takes its length as an int, so anything longer is turned away before the cast.
  if (!bytes || bytes->size() > INT_MAX ||
      !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                             static_cast<int>(bytes->size()), &size.x, &size.y, nullptr)) {
    return std::nullopt;
  }
  if (std::max(size.x, size.y) <= largestSide) return size;
  Log::Warning("{} is not decoded: it claims {} by {} pixels, and may have no more than {} a side",
               file.string(), size.x, size.y, largestSide);
  return std::nullopt;
}

// The head tells the size, and the size how much there can be to read.
std::optional<Image> Image::Load(const std::filesystem::path& file, int largestSide) {
  const std::optional<glm::ivec2> size = SizeOf(file, largestSide);
  if (!size) return std::nullopt;
  // The file may have changed since its head was read.
  const std::optional<std::string> bytes = Files::Read(file, MostBytes(*size));
  // The second look covers three cases: a failed read, a head that no longer parses and a size
  // that has changed. Past this line the bytes are there and match the limit they were read under.
  if (SizeOf(file, bytes, largestSide) != size) return std::nullopt;
  return Decode(*bytes);
}

std::optional<glm::ivec2> Image::SizeOf(const std::filesystem::path& file, int largestSide) {
  const std::optional<Files::Head> head = Files::ReadHead(file, HEAD_BYTES);
  if (!head) return std::nullopt;
  const std::optional<glm::ivec2> size = SizeOf(file, head->Bytes, largestSide);
  // A picture of 100 by 100 may take 80000 + 65536 = 145536 bytes. An unreadable head leaves here
  // too, as an empty size.
  if (!size || head->Size <= MostBytes(*size)) return size;
  Log::Warning("{} is not read: it holds {} bytes, more than a picture of {} by {} pixels would",
               file.string(), head->Size, size->x, size->y);
  return std::nullopt;
}

// An odd last row or column is left out: a width of 5 gives 2, and column 4 is never read.
// Channels are averaged apart from each other, so the colour of transparent pixels counts in full.
Image Image::Halved() const {
  Image half(_width / 2, _height / 2);
  const size_t stride = size_t(_width) * 4;
  std::uint8_t* to = half.Bytes();
  for (int y = 0; y < half._height; ++y) {
    // Starts afresh for each row, because with an odd width the inner loop stops one pixel short
    // of the row's end.
    const std::uint8_t* from = Bytes() + 2 * y * stride;
    for (int x = 0; x < half._width; ++x, from += 8) {
      for (int i = 0; i < 4; ++i) {
        *to++ = (from[i] + from[i + 4] + from[i + stride] + from[i + stride + 4] + 2) / 4;
      }
    }
  }
  return half;
}

// Row 0 is the top of the picture, which lies last in memory.
const std::uint8_t* Image::RowFromTop(int row) const {
  return &_bytes[size_t(_height - 1 - row) * _width * 4];
}

std::string Image::EncodePng() const {
  std::string png;
  if (_bytes.empty()) return png;
  const auto append = [](void* to, void* bytes, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
  };
  // The negative stride makes the encoder step back through memory from the top row to the bottom
  // one.
  stbi_write_png_to_func(append, &png, _width, _height, 4, RowFromTop(0), -_width * 4);
  return png;
}

std::string Image::EncodeJpeg(int quality) const {
  if (_bytes.empty()) return {};
  jpeg_compress_struct jpeg;
  jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // Given a null buffer, the library allocates one and may replace it as it grows. The pointer and
  // size are final only after jpeg_finish_compress, and the caller must free the buffer.
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = _width;
  jpeg.image_height = _height;
  jpeg.input_components = 4;
  // The fourth byte is skipped, so alpha is lost. This has to be set before jpeg_set_defaults,
  // which picks the file's colour space from it.
  jpeg.in_color_space = JCS_EXT_RGBX;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, quality, TRUE);
  // Colour is kept at full resolution, or thin bright lines would smear.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&jpeg, TRUE);
  for (int row = 0; row < _height; ++row) {
    auto* pixels = const_cast<std::uint8_t*>(RowFromTop(row));
    jpeg_write_scanlines(&jpeg, &pixels, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string result(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  return result;
}

bool Image::Save(const std::filesystem::path& file, int jpegQuality) const {
  const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
  const std::string bytes = jpeg ? EncodeJpeg(jpegQuality) : EncodePng();
  // A picture without pixels encodes to nothing and is not saved.
  if (bytes.empty()) return false;
  try {
    const OpenFolder folder = Files::Folder(std::filesystem::absolute(file).parent_path(), false);
    const std::string name = file.filename();
    // The bytes for "a.png" go by way of "a.png.part", so that a half-written file never bears the
    // final name.
    folder.Write(name + ".part", bytes, folder, name);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

Color Image::GetPixel(int x, int y) const {
  // Only the index into the whole buffer is checked, and at() throws beyond its end. Keep x below
  // the width, or it lands in another row.
  const std::uint8_t* pixel = &_bytes.at((size_t(y) * _width + x) * 4);
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

void Image::SetPixel(int x, int y, Color colour) {
  std::memcpy(&_bytes.at((size_t(y) * _width + x) * 4), ToBytes(colour).data(), 4);
}

}  // namespace perch
