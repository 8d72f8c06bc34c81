/*
 * Turns plain callables into filter nodes and holds the helpers that the filters share. The body's
 * result decides whether the chain goes on, while the finalizer runs apart from it to tidy the
 * context's lists. EachPoint builds on Make and passes over points already on the canvas, so that
 * a stamped point is not altered later.
 */
#pragma once

#include "activities/drawing/pigmora/brush_context.h"
#include "activities/drawing/pigmora/canvas_controller.h"
#include "activities/drawing/pigmora/filters.h"
#include "activities/drawing/pigmora/line_config.h"

// What the filters are made with.
namespace perch::pigmora::filters {

// A body that returns nothing always lets the chain go on.
template <class Body, class Finalizer = void (*)(BrushContext&)>
Filter Make(Body body, Finalizer finalizer = [](BrushContext&) {}) {
  struct Made : FilterWithNextNode {
    Made(Body body, Finalizer finalizer) : body(std::move(body)), finalizer(finalizer) {}
    bool FilterBody(BrushContext& context) override {
      if constexpr (std::is_void_v<decltype(body(context))>) {
        body(context);
        return true;
      } else {
        return body(context);
      }
    }
    void FilterFinalizer(BrushContext& context) override { finalizer(context); }

    Body body;
    Finalizer finalizer;
  };
  return std::make_shared<Made>(std::move(body), finalizer);
}

// Calls change(point, context) for each point of that type that is not on the canvas yet.
template <class Change>
Filter EachPoint(PointType type, Change change) {
  return Make([=](BrushContext& context) {
    for (Point& point : context.Points) {
      if (point.Is(type) && !point.IsOnCanvas()) change(point, context);
    }
  });
}

// The reference leads into the point or the context, so it must not outlive a change to either.
inline const MaterialPtr& MaterialOf(const Point& point, const BrushContext& context) {
  return point.Material ? point.Material : context.Material;
}

// Works from the back and stops at the first point of another status.
inline void DropTemporaryPoints(BrushContext& context) {
  auto& points = context.Points;
  while (!points.empty() && points.back().Status == PointStatus::Temporary) points.pop_back();
}

// The newest applied point stays because an interpolator measures its next distance from the last
// point in the list.
inline void DropAppliedPointsExceptLast(BrushContext& context, PointType type) {
  auto& points = context.Points;
  const auto applied = [&](const Point& point) { return point.IsOnCanvas() && point.Is(type); };
  const auto last = std::find_if(points.rbegin(), points.rend(), applied);
  if (last == points.rend()) return;
  // last.base() - 1 is that newest applied point, and removal covers just the range before it.
  // Applied A, waiting B, applied C, temporary D becomes B, C, D.
  points.erase(std::remove_if(points.begin(), last.base() - 1, applied), last.base() - 1);
}

}  // namespace perch::pigmora::filters
