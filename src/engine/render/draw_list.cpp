/*
 * Gathers triangles into one array of world-space corners and one of indices, cut into batches.
 * Add and AddQuads both go through Begin, which turns away what would not show, opens or extends a
 * batch and copies the corners; they then append the indices that it has already counted. Clips
 * form a stack, and the top one is stored in each batch as it opens.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/areas.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace perch {
namespace {

// One bit for each side of the view that a point in clip space lies beyond.
unsigned SidesBeyond(Vec4 p) {
  // Comparing with w, before any division, also holds for points behind the camera. The point (2,
  // 0, 0, 1) sets bit 1 alone.
  return unsigned(p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 |
         (p.z < -p.w) << 4 | (p.z > p.w) << 5;
}

std::array<Vertex, 4> CornersOf(Rect area) {
  return {Vertex{{area.Min, 0}}, Vertex{{area.Max.x, area.Min.y, 0}}, Vertex{{area.Max, 0}},
          Vertex{{area.Min.x, area.Max.y, 0}}};
}

}  // namespace

void DrawList::Reset(std::optional<Mat4> viewProjection) {
  _viewProjection = viewProjection;
  // The tag goes too, so RequireTag has to follow Reset.
  _tag = {};
  _corners.clear();
  _indices.clear();
  _batches.clear();
  _clips.clear();
}

bool DrawList::IsInView(Rect area, const Mat4& toWorld) const {
  return IsInView(CornersOf(area), toWorld);
}

bool DrawList::IsInView(std::span<const Vertex> vertices, const Mat4& toWorld) const {
  if (!_viewProjection) return true;
  const Mat4 toClip = *_viewProjection * toWorld;
  unsigned shared = ~0u;
  for (const Vertex& vertex : vertices) {
    // Only a side that every vertex lies beyond proves that nothing shows. One vertex off to the
    // left and another above share no bit, so the shape is kept, though it may still miss the
    // view.
    shared &= SidesBeyond(toClip * Vec4(vertex.Position, 1));
    if (shared == 0) return true;
  }
  return false;
}

bool DrawList::Begin(const Material& material, Texture* texture, std::span<const Vertex> vertices,
                     size_t indexCount, const Mat4& toWorld, Color tint) {
  if (tint.a <= 0 || indexCount == 0 || (!_tag.empty() && material.Tag() != _tag)) return false;
  if (!IsInView(vertices, toWorld)) return false;

  const auto clip = _clips.empty() ? std::nullopt : std::optional(_clips.back());
  // Only the last batch can be extended: joining an earlier one would paint these triangles
  // beneath what came between.
  if (_batches.empty() || _batches.back().Paint != &material ||
      _batches.back().Picture != texture || _batches.back().Clip != clip) {
    _batches.push_back({&material, texture, clip, std::uint32_t(_indices.size()), 0});
  }
  // Counts indices that are not there yet. After a true result the caller must append exactly this
  // many, or later batches start at the wrong place.
  _batches.back().Count += indexCount;

  // Grain is fixed to the object, so it never swims, but does not grow with the object's scale.
  const Vec3 scale(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])),
                   glm::length(Vec3(toWorld[2])));
  for (const Vertex& vertex : vertices) {
    // Scaled but neither turned nor moved, which gives world units along the object's own axes.
    const Vec3 scaled = vertex.Position * scale;
    _corners.push_back({toWorld * Vec4(vertex.Position, 1),
                        vertex.Uv,
                        vertex.Tint * tint,
                        vertex.Local,
                        {scaled.x, scaled.y + scaled.z}});
  }
  return true;
}

void DrawList::Add(const Material& material, Texture* texture, std::span<const Vertex> vertices,
                   std::span<const VertexIndex> triangles, const Mat4& toWorld, Color tint) {
  // Taken before Begin adds the corners, to shift the mesh's own indices to where its vertices
  // land.
  const std::uint32_t first = _corners.size();
  if (!Begin(material, texture, vertices, triangles.size(), toWorld, tint)) return;
  for (const VertexIndex index : triangles) _indices.push_back(first + index);
}

void DrawList::AddQuads(const Material& material, Texture* texture,
                        std::span<const Vertex> vertices, const Mat4& toWorld, Color tint) {
  std::uint32_t first = _corners.size();
  if (!Begin(material, texture, vertices, vertices.size() / 4 * 6, toWorld, tint)) return;
  // Runs to the end of the corners, which is where Begin put the new ones. Eight vertices make two
  // quads and twelve indices.
  for (; first + 4 <= _corners.size(); first += 4) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
  }
}

void DrawList::AddSprite(const Material& material, const Sprite& sprite, const Mat4& toWorld,
                         Color tint) {
  // One test of the trim rectangle can spare a detailed shape the test of each vertex in Begin.
  // With four vertices it would save nothing.
  if (sprite.Shape.Vertices.size() > 4 && !IsInView(sprite.Trim, toWorld)) return;
  Add(material, sprite.Page.get(), sprite.Shape.Vertices, sprite.Shape.Triangles, toWorld, tint);
}

void DrawList::AddSprite(const Material& material, const Sprite& sprite, const Mat4& toWorld,
                         Color tint, Rect area, float borderScale) {
  const Rect frame = sprite.Frame;
  if (!sprite.IsSliced()) {
    const Vec2 scale = area.Size() / frame.Size();
    // Sends frame.Min to area.Min. For a frame from -1 to 1 and an area from 0 to 10 the scale is
    // 5 and the shift 5, so -1 lands on 0 and 1 on 10.
    const Mat4 moved = glm::translate(toWorld, Vec3(area.Min - frame.Min * scale, 0));
    return AddSprite(material, sprite, glm::scale(moved, Vec3(scale, 1)), tint);
  }

  // Borders that do not fit shrink together, which keeps round corners round.
  const Vec2 low(sprite.Border.x, sprite.Border.y), high(sprite.Border.z, sprite.Border.w);
  // The lower limit avoids a division by zero where there are no borders.
  const Vec2 room = area.Size() / glm::max(low + high, 1e-6f);
  // Borders of 20 and 20 in a width of 30 give 0.75, so each becomes 15 if the height leaves as
  // much room.
  const float scale = std::clamp(std::min(room.x, room.y), 0.0f, borderScale);
  const Vec2 from[] = {frame.Min, frame.Min + low, frame.Max - high, frame.Max};
  const Vec2 to[] = {area.Min, area.Min + low * scale, area.Max - high * scale, area.Max};
  std::array<Vertex, 36> quads;
  Vertex* vertex = quads.data();
  for (int cell = 0; cell < 9; ++cell) {
    // This order goes around the cell, as AddQuads needs; 0, 1, 2, 3 would cross over.
    for (const int corner : {0, 1, 3, 2}) {
      const int column = cell % 3 + corner % 2, row = cell / 3 + corner / 2;
      const Vec2 position(to[column].x, to[row].y);
      *vertex = sprite.VertexAt({from[column].x, from[row].y});
      // The vertex was looked up at its place in the frame; only now does it move to its place in
      // the area.
      vertex->Position = {position, 0};
      vertex++->Local = FractionOf(area, position);
    }
  }
  AddQuads(material, sprite.Page.get(), quads, toWorld, tint);
}

void DrawList::PushClip(Rect area, const Mat4& toWorld) {
  // Without a view, toWorld is taken to lead straight to clip space.
  const Mat4 toClip = _viewProjection.value_or(Mat4(1)) * toWorld;
  Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vertex& corner : CornersOf(area)) {
    const Vec4 clip = toClip * Vec4(corner.Position, 1);
    const Vec2 point = Vec2(clip) / clip.w * 0.5f + 0.5f;
    box = {glm::min(box.Min, point), glm::max(box.Max, point)};
  }
  // A nested clip can only narrow the one around it. Two that do not meet leave Max below Min,
  // which becomes an empty scissor box when drawn.
  _clips.push_back(_clips.empty() ? box : Intersection(box, _clips.back()));
}

// The stack must not be empty here; Reset empties it as well.
void DrawList::PopClip() { _clips.pop_back(); }

}  // namespace perch
