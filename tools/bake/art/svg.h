#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/art/bitmap.h"
#include "bake/common/files.h"

namespace perch::bake {

// A drawing's source: the attributes of its root element, and its picture in any life stage.
class Svg {
public:
  Svg(Path file, Path palettes);

  std::optional<std::string> Attribute(std::string_view name) const;
  // The attribute must hold as many numbers as the fallback does.
  std::vector<float> Numbers(std::string_view name, std::vector<float> fallback) const;
  bool IsStaged() const;
  Bitmap Render(int width, int height, int stage) const;
  [[noreturn]] void Fail(std::string_view message, size_t offset = 0) const;

private:
  std::string WithColours(int stage) const;

  Path _file;
  Path _palettes;
  std::string _text;
  std::string _root;
  size_t _rootEnd = 0;
};

}  // namespace perch::bake
