#include <utility>

#include "activities/drawing/pigmora/filters/make.h"
#include "engine/math/path.h"

namespace perch::pigmora::filters {
namespace {

constexpr float SAMPLES_PER_UNIT = 3;
// A finger that has moved less than this is resting.
constexpr float RESTING = 1;

// A point whose every quantity is `mix` of that quantity of the given points.
Point Blend(const auto& mix, const Point& first, const auto&... others) {
  return {.Position = mix(first.Position, others.Position...),
          .Size = mix(first.Size, others.Size...),
          .Offset = mix(first.Offset, others.Offset...),
          .Velocity = mix(first.Velocity, others.Velocity...),
          .Rotation = mix(first.Rotation, others.Rotation...),
          .Scale = mix(first.Scale, others.Scale...),
          .Time = mix(first.Time, others.Time...),
          .Material = first.Material,
          .BasePointId = first.BasePointId,
          .PointColor = first.PointColor};
}

// Lays points at even distances along a path, going on from the last one that was laid.
class Pacer {
public:
  Pacer(BrushContext& context, float spacing) : _points(context.Points), _spacing(spacing) {}

  void StartAt(const Point& start, PointStatus status) {
    _status = status;
    if (_points.empty()) Lay(start);
    _sinceLast = std::min(_spacing, glm::distance(_points.back().Position, start.Position));
  }

  // `pointAt` gives the point at a fraction of this straight piece.
  void Cover(float length, const auto& pointAt) {
    if (length <= 0) return;
    float along = _spacing - _sinceLast;
    for (; along <= length; along += _spacing) Lay(pointAt(along / length));
    _sinceLast = length - (along - _spacing);
  }

private:
  void Lay(Point point) {
    point.Status = _status;
    _points.push_back(std::move(point));
  }

  std::vector<Point>& _points;
  float _spacing;
  float _sinceLast = 0;
  PointStatus _status = PointStatus::ReadyToApply;
};

// The stretch from base point `from` to the next. At an end of the line a point serves twice.
void LayCurve(Pacer& pacer, const std::vector<Point>& input, size_t from, PointStatus status) {
  const Point &p0 = input[std::max<size_t>(from, 1) - 1], &p1 = input[from];
  const Point &p2 = input[from + 1], &p3 = input[std::min(from + 2, input.size() - 1)];
  const int samples = std::ceil(SAMPLES_PER_UNIT * glm::distance(p1.Position, p2.Position));
  pacer.StartAt(p1, status);
  Vec2 previous = p1.Position;
  for (int i = 0; i < samples; ++i) {
    const Vec2 next =
        CatmullRom(p0.Position, p1.Position, p2.Position, p3.Position, (i + 1.0f) / samples);
    pacer.Cover(glm::distance(std::exchange(previous, next), next), [&](float part) {
      const float t = (i + part) / samples;
      return Blend([t](const auto&... values) { return CatmullRom(values..., t); }, p0, p1, p2, p3);
    });
  }
}

// Wraps an interpolator's own work in what both have in common.
Filter Interpolator(Spacing spacing, size_t basePointsKept, void (*lay)(BrushContext&, Pacer&)) {
  const auto body = [=](BrushContext& context) {
    if (context.BasePoints.empty()) {
      Log::Warning("No input base points here");
      return false;
    }
    const float step = spacing.value_or(context.LineConfig->Spacing);
    Pacer pacer(context, step);
    // The first point is laid at once, so that a tap leaves a dot.
    pacer.StartAt(context.BasePoints.front(), PointStatus::ReadyToApply);
    if (step > 0) {
      lay(context, pacer);
    } else {
      Log::Error("Spacing must be greater than 0 (setup on canvas)");
    }
    return true;
  };
  return Make(body, [=](BrushContext& context) {
    auto& input = context.BasePoints;
    input.erase(input.begin(), input.end() - std::min(input.size(), basePointsKept));
    DropTemporaryPoints(context);
    DropAppliedPointsExceptLast(context, BOTH);
  });
}

void LayStraight(BrushContext& context, Pacer& pacer) {
  const auto& input = context.BasePoints;
  for (size_t i = 1; i < input.size(); ++i) {
    pacer.Cover(glm::distance(input[i - 1].Position, input[i].Position), [&](float t) {
      return Blend([t](auto a, auto b) { return glm::mix(a, b, t); }, input[i - 1], input[i]);
    });
  }
}

void LaySpline(BrushContext& context, Pacer& pacer) {
  auto& input = context.BasePoints;
  if (input.size() < 2) return;
  // A finger may be reported less often than the game steps. Counting the repeats as points would
  // put a corner into the curve at each report.
  if (glm::distance(input.back().Position, input.end()[-2].Position) < RESTING) {
    input.pop_back();
  } else if (input.size() > 2) {
    LayCurve(pacer, input, input.size() - 3, PointStatus::ReadyToApply);
  }
  if (input.size() < 2) return;
  LayCurve(pacer, input, input.size() - 2,
           context.IsLastPointInLine ? PointStatus::ReadyToApply : PointStatus::Temporary);
}

}  // namespace

Filter LinearInterpolator(Spacing spacing) { return Interpolator(spacing, 1, LayStraight); }

Filter SplineInterpolator(Spacing spacing) { return Interpolator(spacing, 3, LaySpline); }

}  // namespace perch::pigmora::filters
