#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/forward.h"

namespace perch {

struct Vertex {
  Vec3 Position{0};
  Vec2 Uv{0};
  // With straight alpha.
  Color Tint{1, 1, 1, 1};
  // A second pair of coordinates. On a sprite they run from 0 to 1 over its frame, and "Paint"
  // lays its gradient along their y.
  Vec2 Local{0};
};

using VertexIndex = std::uint16_t;

// Triangles in an object's own space. They show from both sides.
struct Mesh {
  // A rectangle in the xy plane, around the origin, that shows a whole texture.
  static MeshPtr Quad(Vec2 size);
  // Fills an outline that can all be seen from its mean point, and feathers its edge.
  static MeshPtr Fan(std::span<const Vec2> outline, float feather);

  // Softens the outer edges of a flat mesh with a band that fades out over `width`: a pixel and a
  // half on screen is right. Call it last, since it follows the blend shape too.
  void Feather(float width);

  std::vector<Vertex> Vertices;
  std::vector<VertexIndex> Triangles;
  // Empty, or where each vertex lies at a weight of 100.
  std::vector<Vec3> BlendShape;
};

}  // namespace perch
