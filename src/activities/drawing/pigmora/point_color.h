#pragma once

#include "engine/math/math.h"

namespace perch::pigmora {

// Hue runs from 0 up to 1, and is -1 for black.
Vec3 RgbToHsv(Vec3 rgb);
Vec3 HsvToRgb(Vec3 hsv);

enum class ChangeType { Red, Green, Blue, Alpha, Hue, Saturation, Value };

// A colour that is kept as RGB and as HSV at once, so that a grey or a black remembers its hue.
class PointColor {
public:
  static PointColor White();

  Color GetColor() const { return _rgba; }
  void SetColor(Color colour);
  float Get(ChangeType channel) const;
  void Set(ChangeType channel, float value);
  // Brings the hue, saturation and value in line with the red, green and blue.
  void UpdateHSVBaseOnRGB();

private:
  Color _rgba{1, 1, 1, 1};
  Vec3 _hsv{0.5f, 0.97f, 0.97f};
};

}  // namespace perch::pigmora
