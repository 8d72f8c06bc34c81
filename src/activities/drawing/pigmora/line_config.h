#pragma once

#include "activities/drawing/pigmora/brush.h"
#include "activities/drawing/pigmora/point_color.h"
#include "engine/scene/component.h"

namespace perch::pigmora {

// A brush, and the settings that a player may change on it.
class LineConfig : public Component {
public:
  explicit LineConfig(std::shared_ptr<const pigmora::Brush> brush) : Brush(std::move(brush)) {}

  std::shared_ptr<const pigmora::Brush> Brush;
  PointColor Color = PointColor::White();
  float Spacing = 1;
  float Scale = 1;
  TexturePtr Texture;

private:
  void Start() override {
    if (!Brush) Log::Error("you must provide default Brush tool here ");
  }
};

}  // namespace perch::pigmora
