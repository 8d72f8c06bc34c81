/*
 * Sets the colour, size, rotation, scale and offset of points that are not on the canvas yet.
 * Values come from the line's config, the canvas, the material, the velocity or chance, and are
 * read later when the stamp's corners are worked out. Order in the chain matters: a filter that
 * assigns a value discards what earlier ones did to it, while those that read or adjust a value
 * need it set beforehand.
 */
#include "activities/drawing/pigmora/filters/make.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace perch::pigmora::filters {
namespace {

// With 1 at velocity 0 and 3 at velocity 100, a point at velocity 50 gets 2.
float ByVelocity(AtVelocity min, AtVelocity max, const Point& point) {
  return Lerp(min.Value, max.Value, InverseLerp(min.Velocity, max.Velocity, point.Velocity));
}

}  // namespace

Filter AlignAlongPath(float angleAdd, PointType type) {
  return EachPoint(type, [=](Point& point, BrushContext& context) {
    // The last point has no next, so it keeps the direction by which it was reached.
    const Point* from = &point;
    // The pointer steps work because the point is an element of context.Points itself, not a copy.
    if (from == &context.Points.back() && context.Points.size() > 1) --from;
    // A lone point has no direction and takes that of the x axis, so its rotation is just
    // angleAdd. A way of (0, 5) gives 90 degrees plus angleAdd.
    const Vec2 way =
        from == &context.Points.back() ? Vec2(1, 0) : from[1].Position - from->Position;
    point.Rotation = std::atan2(way.y, way.x) * RAD_TO_DEG + angleAdd;
  });
}

Filter BindColorToLineConfig(PointType type) {
  return EachPoint(type, [](Point& p, BrushContext& c) { p.PointColor = c.LineConfig->Color; });
}

Filter BindColorToDefaultCanvasColor(PointType type) {
  return EachPoint(type, [](Point& p, BrushContext& c) {
    p.PointColor.SetColor(c.Canvas->Tuning().defaultBGColor);
  });
}

Filter BindColorToScale(ChangeType channel, PointType type) {
  // Reads the scale as it is now, so a filter that changes the scale must come earlier to have an
  // effect here.
  return EachPoint(type, [=](Point& p, BrushContext&) { p.PointColor.Set(channel, p.Scale); });
}

Filter BindHueOffsetToVelocity(AtVelocity min, AtVelocity max, PointType type) {
  return EachPoint(type, [=](Point& p, BrushContext&) {
    // Adds to the hue the point already has. A point still waiting in the next step is shifted
    // again unless its colour is bound anew first.
    const float hue = p.PointColor.Get(ChangeType::Hue) + ByVelocity(min, max, p);
    // Hue runs in a circle from 0 to 1, so 0.9 plus 0.2 comes round to 0.1.
    p.PointColor.Set(ChangeType::Hue, Repeat(hue, 1));
  });
}

Filter BindScaleToLineConfig(PointType type) {
  return EachPoint(type, [](Point& p, BrushContext& c) { p.Scale = c.LineConfig->Scale; });
}

Filter BindScaleToVelocity(AtVelocity min, AtVelocity max, PointType type) {
  return EachPoint(type, [=](Point& p, BrushContext&) { p.Scale = ByVelocity(min, max, p); });
}

Filter BindSizeToSourceTexture(PointType type) {
  return EachPoint(type, [](Point& p, BrushContext& c) {
    if (const TexturePtr texture = MaterialOf(p, c)->GetTexture("_MainTex"))
      p.Size = texture->Size();
  });
}

Filter SetFixedAlpha(float alpha, PointType type) {
  return EachPoint(type,
                   [=](Point& p, BrushContext&) { p.PointColor.Set(ChangeType::Alpha, alpha); });
}

Filter JitterPosition(float offset, PointType type) {
  return EachPoint(type, [=](Point& p, BrushContext&) {
    // The offset is kept apart from Position, so the jitter does not disturb the distances that
    // the interpolators measure.
    p.Offset = Vec2{Random::Range(-offset, offset), Random::Range(-offset, offset)};
  });
}

Filter JitterScale(float scaleMin, float scaleMax, PointType type) {
  // Multiplies the present scale, so repeated runs on a waiting point add up, unlike RandomScale,
  // which starts again from the line's scale.
  return EachPoint(type,
                   [=](Point& p, BrushContext&) { p.Scale *= Random::Range(scaleMin, scaleMax); });
}

Filter RandomScale(float scaleMin, float scaleMax, PointType type) {
  return EachPoint(type, [=](Point& p, BrushContext& c) {
    p.Scale = c.LineConfig->Scale * Random::Range(scaleMin, scaleMax);
  });
}

Filter RandomRotation(float minAngle, float maxAngle, PointType type) {
  return EachPoint(
      type, [=](Point& p, BrushContext&) { p.Rotation = Random::Range(minAngle, maxAngle); });
}

Filter RandomColor(PointType type) {
  return EachPoint(type, [](Point& p, BrushContext&) {
    p.PointColor.SetColor({Random::Value(), Random::Value(), Random::Value(), 1});
  });
}

Filter RandomHue(PointType type) {
  return EachPoint(
      type, [](Point& p, BrushContext&) { p.PointColor.Set(ChangeType::Hue, Random::Value()); });
}

Filter MoveToRandomOffset(float radius, bool multiplyToBrushSize, PointType type) {
  return EachPoint(type, [=](Point& p, BrushContext&) {
    // With the brush size counted in, the circle becomes an ellipse: radius 0.5, Size 40 by 20 and
    // Scale 2 allow up to 40 sideways and 20 up or down. Size and Scale must be final by then.
    p.Offset =
        Random::InsideUnitCircle() * radius * (multiplyToBrushSize ? p.Size * p.Scale : Vec2(1));
  });
}

}  // namespace perch::pigmora::filters
