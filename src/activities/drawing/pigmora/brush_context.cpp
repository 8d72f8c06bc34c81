/*
 * Collects the input of one line and hands it to the brush. AddPoint turns a world position into a
 * base point relative to the canvas, with a time and a speed, and ApplyFilters sends the whole
 * context down the chain. A context used for another line needs ResetBrushContext first, because
 * the point count decides which point is the first.
 */
#include "activities/drawing/pigmora/brush_context.h"

#include "activities/drawing/pigmora/canvas_controller.h"
#include "activities/drawing/pigmora/input_controller.h"
#include "activities/drawing/pigmora/line_config.h"

namespace perch::pigmora {
namespace {

constexpr float LONGEST_GAP = 0.05f;

}  // namespace

BrushContext::BrushContext(CanvasController& canvas, pigmora::LineConfig& config,
                           InputController& source)
    : Canvas(canvas),
      LineConfig(config),
      SourceInputHandler(source),
      Brush(config.Brush),
      Material(Brush->Material) {
  ResetBrushContext();
}

void BrushContext::ResetBrushContext() {
  Points.clear();
  BasePoints.clear();
  _pointId = 0;
  _startFrame = Time::FrameCount();
}

void BrushContext::AddPoint(Vec2 worldPoint) {
  const Vec2 position = worldPoint - Vec2(Canvas->Object().Position());
  const float time = (Time::FrameCount() - _startFrame) * Time::STEP;
  IsFirstPointInLine = _pointId == 0;
  if (IsFirstPointInLine) {
    // The first point is its own predecessor, so its speed is 0 whatever _previousTime still holds
    // from before a reset.
    FirstPointPixelPosition = _previousPosition = position;
    FirstPointUVPosition = Canvas->ToUv(position);
  }
  // Two points in one step count as a step apart, or the speed would have no bound.
  const float gap = std::clamp(time - _previousTime, Time::STEP, LONGEST_GAP);
  BasePoints.push_back({.Position = position,
                        .Size = Brush->BaseSize,
                        .Velocity = glm::distance(position, _previousPosition) / gap,
                        .Time = time,
                        .Status = PointStatus::PositionSet,
                        .BasePointId = _pointId++,
                        .IsBasePoint = true});
  _previousPosition = position;
  _previousTime = time;
}

void BrushContext::ApplyFilters(bool lastPoint) {
  IsLastPointInLine = lastPoint;
  if (Brush->StartFilter) Brush->StartFilter->Apply(*this);
}

bool BrushContext::IsFinalAcrossAllTouches() const {
  const auto live = SourceInputHandler->LiveContexts();
  // The empty check must come first, as back() needs an element.
  return !live.empty() && live.back() == this;
}

}  // namespace perch::pigmora
