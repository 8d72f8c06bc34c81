/*
 * Records where the object has been and draws that path as a flat ribbon turned towards the
 * camera. LateUpdate ages the points, drops the expired ones and lays new ones; Draw builds the
 * mesh afresh from what is left, and adds a rounded, fading cap at the newest point.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace perch {
namespace {

// Across the ribbon: a clear edge, the two sides of its solid core, and a clear edge again.
constexpr int LANES = 4;
constexpr int CAP_RINGS = 3;

}  // namespace

TrailRenderer::TrailRenderer(Settings settings)
    : MaterialRenderer(settings.material ? settings.material : Material::Stock("Unlit/Transparent"),
                       settings.sortingOrder),
      Tuning(std::move(settings)) {}

void TrailRenderer::Clear() {
  _points.clear();
  // Otherwise the next trail could begin with a point at the old place.
  _lastLaid.reset();
}

void TrailRenderer::LateUpdate() {
  for (Point& point : _points) point.age += Time::Delta();
  std::erase_if(_points, [&](const Point& point) { return point.age >= Tuning.time; });

  const Vec3 position = Object().Position();
  if (!Tuning.emitting) {
    _lastLaid.reset();
  } else if (!_lastLaid || glm::distance(*_lastLaid, position) > Tuning.minVertexDistance) {
    // After a rest, the trail starts again from where the object rested.
    if (_lastLaid && _points.empty()) _points.push_back({*_lastLaid, Time::Delta()});
    _points.push_back({position, 0});
    // This outlives the point itself, so an object at rest lays nothing new after its trail has
    // expired.
    _lastLaid = position;
  }
  // An emitting object that rests until its points expire is destroyed as well.
  if (Tuning.autodestruct && _points.empty()) Object().Destroy();
}

void TrailRenderer::Draw(DrawList& list, const Camera& camera) {
  const int count = PointCount();
  if (count < 2) return;
  _ribbon.Vertices.clear();
  _ribbon.Triangles.clear();
  const auto addRing = [&](Vec3 centre, Vec3 side, float t, float alpha) {
    const VertexIndex first = _ribbon.Vertices.size();
    // A softness of 0.4 leaves full alpha from -0.6 to 0.6 across, fading to clear at -1 and 1.
    const float core = 1 - Tuning.softness;
    const Color colour = Lerp(Tuning.startColor, Tuning.endColor, t);
    for (int lane = 0; const float across : {-1.0f, -core, core, 1.0f}) {
      const bool edge = lane == 0 || lane == LANES - 1;
      const Vec2 uv(t, across / 2 + 0.5f);
      _ribbon.Vertices.push_back(
          {centre + side * across, uv, WithAlpha(colour, edge ? 0 : colour.a * alpha), uv});
      // Two triangles reach back to the lane and the ring before: with first = 4 and lane = 1 they
      // are 5, 4, 0 and 5, 0, 1.
      for (const int corner : {0, -1, -1 - LANES, 0, -1 - LANES, -LANES}) {
        if (first > 0 && lane > 0) _ribbon.Triangles.push_back(first + lane + corner);
      }
      ++lane;
    }
  };

  const Vec3 forward = camera.Object().Forward();
  for (int i = 0; i < count; ++i) {
    // The direction spans both neighbours, which softens corners; at either end the point itself
    // stands in for the missing one.
    const Vec3 along = Normalised(_points[std::min(i + 1, count - 1)].position -
                                  _points[std::max(i - 1, 0)].position);
    // The tail always tapers away, and a trail that is left behind shrinks as it ages.
    const float t = std::max(1 - float(i) / (count - 1), _points[i].age / Tuning.time);
    // The third of four points has t = 0.33 by its place, but an age of 0.3 out of 0.5 seconds
    // raises that to 0.6.
    const float half = Lerp(Tuning.startWidth, Tuning.endWidth, t) / 2;
    const Vec3 side = Normalised(glm::cross(along, forward)) * half;
    addRing(_points[i].position, side, t, 1);
    for (int ring = 1; i == count - 1 && ring <= CAP_RINGS; ++ring) {
      // The extra half keeps the last ring short of a right angle, at about 77 degrees, so it
      // still has some width.
      const float angle = PI / 2 * ring / (CAP_RINGS + 0.5f);
      addRing(_points[i].position + along * half * std::sin(angle), side * std::cos(angle), t,
              ring < CAP_RINGS ? 1 : 0);
    }
  }
  // The vertices are already in world space, hence the identity matrix.
  list.Add(*SharedMaterial(), nullptr, _ribbon.Vertices, _ribbon.Triangles, Mat4(1), GetColor());
}

}  // namespace perch
