#pragma once

#include <vector>

#include "activities/drawing/pigmora/brush.h"
#include "activities/drawing/pigmora/point.h"
#include "engine/async/ref.h"

namespace perch::pigmora {

class CanvasController;
class InputController;
class LineConfig;

// The state of one line, which its brush's filters work on. Filters trim both lists as they go and
// the lists keep their room, so a long line costs no more than a short one and allocates nothing.
class BrushContext {
public:
  BrushContext(CanvasController& canvas, pigmora::LineConfig& config, InputController& source);

  void ResetBrushContext();
  void AddPoint(Vec2 worldPoint);
  void ApplyFilters(bool lastPoint);
  // Whether this is the live line with the highest id.
  bool IsFinalAcrossAllTouches() const;

  Ref<CanvasController> Canvas;
  Ref<pigmora::LineConfig> LineConfig;
  Ref<InputController> SourceInputHandler;
  // A line keeps the brush that it began with.
  std::shared_ptr<const pigmora::Brush> Brush;
  MaterialPtr Material;

  // What is to be stamped, and the input that it is made from.
  std::vector<Point> Points;
  std::vector<Point> BasePoints;

  Vec2 FirstPointPixelPosition{0};
  Vec2 FirstPointUVPosition{0};
  Vec2 ClippingMaskOffset{0};
  bool IsFirstPointInLine = false;
  bool IsLastPointInLine = false;

private:
  int64_t _startFrame = 0;
  int _pointId = 0;
  Vec2 _previousPosition{0};
  float _previousTime = 0;
};

}  // namespace perch::pigmora
