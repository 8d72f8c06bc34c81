/*
 * Decides which input points become drawable points and when they may be stamped. Base points are
 * cloned into Points, and statuses then hold them back or release them for the stamping filters. A
 * filter whose body returns false ends the chain for this step, which is how steps that are too
 * short, and floods not yet finished, draw nothing.
 */
#include "activities/drawing/pigmora/filters/make.h"

namespace perch::pigmora::filters {
namespace {

// How far the finger has come with its newest point.
float LastStep(const BrushContext& context) {
  const auto& input = context.BasePoints;
  // With fewer than two points the step counts as infinite, so a line's first point passes any
  // distance test.
  return input.size() < 2 ? INFINITY
                          : glm::distance(input.back().Position, input.end()[-2].Position);
}

// A base point that has been cloned for drawing shares its status with the clone.
void MarkBasePoint(BrushContext& context, Point& base, PointStatus status) {
  base.Status = status;
  for (Point& point : context.Points) {
    if (point.IsBasePoint && point.BasePointId == base.BasePointId && !point.IsOnCanvas()) {
      point.Status = status;
    }
  }
}

}  // namespace

Filter IgnorePositionsCloseThanSpacing(Spacing spacing) {
  return Make([=](BrushContext& context) {
    if (LastStep(context) >= spacing.value_or(context.LineConfig->Spacing)) return true;
    // Takes back the newest entry in Points, so the clone must have been made earlier in the
    // chain. With a spacing of 10, a step of 4 ends here and one of 10 goes on.
    if (!context.Points.empty()) context.Points.pop_back();
    return false;
  });
}

Filter RemoveDuplicateLastInputPositions() {
  return Make([](BrushContext& context) {
    if (LastStep(context) > 0) return true;
    // There are at least two base points here, since LastStep is infinite otherwise.
    context.BasePoints.pop_back();
    return false;
  });
}

Filter RemoveAllTempPoints() { return Make(DropTemporaryPoints); }

Filter RemoveAppliedPointsExceptLast(PointType type) {
  return Make([=](BrushContext& context) { DropAppliedPointsExceptLast(context, type); });
}

Filter CloneLastBasePointToPoints() {
  return Make([](BrushContext& context) {
    if (!context.BasePoints.empty()) context.Points.push_back(context.BasePoints.back());
  });
}

Filter DrawFirstPoint() {
  return EachPoint(PointType::BasePoint, [](Point& point, BrushContext& context) {
    if (!point.IsFirstBasePointFromInput()) return;
    // The first point stays a preview until a second base point exists, and is then released.
    point.Status =
        context.BasePoints.size() > 1 ? PointStatus::ReadyToApply : PointStatus::Temporary;
  });
}

Filter SetLastBasePointStatus(PointStatus status, int states) {
  return Make([=](BrushContext& context) {
    // First is tested before last, so a step that is both counts as FirstPoint.
    const PointState state = context.IsFirstPointInLine  ? FirstPoint
                             : context.IsLastPointInLine ? LastPoint
                                                         : MiddlePoints;
    if ((states & state) && !context.BasePoints.empty()) {
      MarkBasePoint(context, context.BasePoints.back(), status);
    }
  });
}

Filter SetLastPointReadyToApply() {
  return SetLastBasePointStatus(PointStatus::ReadyToApply, FirstPoint | MiddlePoints | LastPoint);
}

Filter SetReadyAllPointsExceptLast() {
  return EachPoint(BOTH, [](Point& point, BrushContext& context) {
    // The newest point keeps whatever status it had, and is released once another follows it.
    if (&point != &context.Points.back()) point.Status = PointStatus::ReadyToApply;
  });
}

Filter IsDefaultColorOpaque(Filter yes, Filter no) {
  return Make([=](BrushContext& context) {
    const Filter& branch = context.Canvas->Tuning().defaultBGColor.a >= 1 ? yes : no;
    // An empty branch does nothing. As this body returns nothing, the outer chain goes on whatever
    // the branch does.
    if (branch) branch->Apply(context);
  });
}

Filter FloodFillFilter() {
  return Make([](BrushContext& context) {
    // The finger's path plays no part, so its points are thrown away in each step and the one
    // stamp is added when the line ends.
    context.BasePoints.clear();
    if (!context.IsLastPointInLine) return false;
    context.Points.push_back({.Size = context.Canvas->Size(),
                              .Status = PointStatus::ReadyToApply,
                              .PointColor = context.LineConfig->Color});
    return true;
  });
}

}  // namespace perch::pigmora::filters
