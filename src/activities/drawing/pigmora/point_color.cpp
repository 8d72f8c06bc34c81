/*
 * Converts colours between RGB and HSV, and keeps PointColor's two forms in step. A change to one
 * form is carried over to the other, except where that would lose the hue.
 */
#include "activities/drawing/pigmora/point_color.h"

namespace perch::pigmora {
namespace {

constexpr int HUE = static_cast<int>(ChangeType::Hue);

}  // namespace

Vec3 RgbToHsv(Vec3 rgb) {
  const float most = std::max({rgb.r, rgb.g, rgb.b});
  const float range = most - std::min({rgb.r, rgb.g, rgb.b});
  if (most <= 0) return {-1, 0, 0};
  if (range <= 0) return {0, 0, most};
  // Counts sixths of the colour wheel from red. For (1, 0, 0.5) this is -0.5, which Repeat wraps
  // from -0.083 to 0.917.
  const float sixths = most == rgb.r   ? (rgb.g - rgb.b) / range
                       : most == rgb.g ? 2 + (rgb.b - rgb.r) / range
                                       : 4 + (rgb.r - rgb.g) / range;
  return {Repeat(sixths / 6, 1), range / most, most};
}

Vec3 HsvToRgb(Vec3 hsv) {
  const Vec3 wheel = glm::abs(glm::fract(hsv.x + Vec3(3, 2, 1) / 3.0f) * 6.0f - 3.0f);
  return hsv.z * glm::mix(Vec3(1), glm::clamp(wheel - 1.0f, 0.0f, 1.0f), hsv.y);
}

PointColor PointColor::White() {
  PointColor white;
  white.SetColor(Color(1));
  return white;
}

void PointColor::SetColor(Color colour) {
  _rgba = colour;
  UpdateHSVBaseOnRGB();
}

float PointColor::Get(ChangeType channel) const {
  const int index = static_cast<int>(channel);
  return index < HUE ? _rgba[index] : _hsv[index - HUE];
}

void PointColor::Set(ChangeType channel, float value) {
  const int index = static_cast<int>(channel);
  // The HSV stays as it was set, not worked out again from the RGB, since a saturation of 0 would
  // then bring the hue back as 0.
  if (index >= HUE) {
    _hsv[index - HUE] = value;
    _rgba = {HsvToRgb(_hsv), _rgba.a};
  } else {
    _rgba[index] = value;
    if (channel != ChangeType::Alpha) UpdateHSVBaseOnRGB();
  }
}

void PointColor::UpdateHSVBaseOnRGB() { _hsv = RgbToHsv(_rgba); }

}  // namespace perch::pigmora
