#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace perch {

// A picture in memory: RGBA bytes with straight alpha. As on the screen, (0, 0) is bottom left.
class Image {
public:
  Image() = default;
  Image(int width, int height, Color fill = {0, 0, 0, 0});

  static constexpr int ANY_SIZE = 1 << 24;

  // All take PNG and JPEG, and give nothing for a file that is missing or damaged, nor for a
  // picture that there is no memory for. A file is read only if it is a regular one, as
  // Files::Read does. One that claims more than `largestSide` pixels on a side is logged and left
  // undecoded, and so is one larger than any file of a picture of the size that its head claims;
  // neither is read beyond its head.
  static std::optional<Image> Decode(std::string_view bytes);
  static std::optional<Image> Load(const std::filesystem::path& file, int largestSide = ANY_SIZE);
  // Decodes only the head.
  static std::optional<glm::ivec2> SizeOf(const std::filesystem::path& file,
                                          int largestSide = ANY_SIZE);

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality) const;
  // Writes a JPEG or a PNG, as the name says. The file appears whole or not at all.
  [[nodiscard]] bool Save(const std::filesystem::path& file, int jpegQuality = 90) const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color colour);
  // Half as wide and half as high, rounded down. Each pixel is the mean of four.
  Image Halved() const;
  std::uint8_t* Bytes() { return _bytes.data(); }
  const std::uint8_t* Bytes() const { return _bytes.data(); }

private:
  static std::optional<glm::ivec2> SizeOf(const std::filesystem::path& file,
                                          std::optional<std::string_view> bytes, int largestSide);
  const std::uint8_t* RowFromTop(int row) const;

  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _bytes;
};

}  // namespace perch
