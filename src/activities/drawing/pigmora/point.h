#pragma once

#include "activities/drawing/pigmora/point_color.h"
#include "engine/render/forward.h"

namespace perch::pigmora {

enum class PointStatus {
  NotSet = 0,
  PositionSet = 2,
  Temporary = 4,
  ReadyToApply = 8,
  CopiedToCanvas = 16,
  // Any of the states before a point is stamped for good.
  NotCopiedToCanvas = PositionSet | Temporary | ReadyToApply
};

enum class PointType { BasePoint = 1, InterpolatedPoint = 2, Both = 3 };

// Bits for the places that a point may have in its line.
enum PointState { FirstPoint = 1, MiddlePoints = 2, LastPoint = 4 };

// One stamp of a brush. Lengths are world units.
struct Point {
  bool IsFirstBasePointFromInput() const { return IsBasePoint && BasePointId == 0; }
  bool IsOnCanvas() const { return Status == PointStatus::CopiedToCanvas; }
  bool Is(PointType type) const {
    return type == PointType::Both || IsBasePoint == (type == PointType::BasePoint);
  }

  // From the canvas's centre, so that a line stays whole while the canvas slides.
  Vec2 Position{0};
  Vec2 Size{0};
  // Moves the stamp without moving the line.
  Vec2 Offset{0};
  float Velocity = 0;
  float Rotation = 0;
  float Scale = 1;
  // Seconds since the line began.
  float Time = 0;
  PointStatus Status = PointStatus::NotSet;
  // Empty for the brush's own.
  MaterialPtr Material;
  int BasePointId = 0;
  bool IsBasePoint = false;
  pigmora::PointColor PointColor;
};

}  // namespace perch::pigmora
