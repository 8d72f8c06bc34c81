/*
 * Converts colours between hex text and channels that run from 0 to 1.
 */
#include "core/util/color_utils.h"

#include <fmt/format.h>

#include <charconv>

namespace perch {

Color ColorUtils::ToColor(std::string_view hex) {
  Color color(1);
  const int channels = hex.size() == 8 ? 4 : 3;
  for (int i = 0; i < channels && hex.size() >= 2; ++i, hex.remove_prefix(2)) {
    uint8_t value = 255;
    // On a failed read from_chars leaves the value alone, so it stays 255.
    std::from_chars(hex.data(), hex.data() + 2, value, 16);
    color[i] = value / 255.f;
  }
  return color;
}

std::string ColorUtils::ToHex(Color color) {
  // Alpha is dropped. A channel of 0.2 becomes 51, written "33".
  const glm::ivec3 bytes = glm::round(glm::clamp(Vec3(color), 0.f, 1.f) * 255.f);
  return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

}  // namespace perch
