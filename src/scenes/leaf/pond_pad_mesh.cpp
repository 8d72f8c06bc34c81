#include "engine/render/mesh.h"
#include "scenes/leaf/pond.h"

namespace perch::pond {
namespace {

constexpr int ROWS = 10;
constexpr int COLUMNS = 13;

// Where a point of the flat leaf lies when it is folded: both halves curl up, the near one
// further, and the ends lift like those of a boat.
Vec3 Folded(Vec3 flat) {
  const float curl = flat.z > 0 ? 2.5f : 1.75f;
  const float angle = flat.z * curl;
  return {flat.x * 0.9f, (1 - std::cos(angle)) / curl * 0.86f + 0.16f * flat.x * flat.x,
          std::sin(angle) / curl};
}

// One half of the leaf, from its midrib outwards. A darker copy of the whole, a little lower and
// larger, gives the pad its thickness when flat and its outline when folded.
void AddHalf(Mesh& mesh, float side, bool backing) {
  const size_t first = mesh.Vertices.size();
  for (int row = 0; row <= ROWS; ++row) {
    const float out = static_cast<float>(row) / ROWS;
    const float reach = std::min(1.f, std::sqrt(1.1f - out * out));
    for (int column = 0; column < COLUMNS; ++column) {
      const Vec3 flat(reach * (2.f * column / (COLUMNS - 1) - 1), 0, side * out);
      const Vec3 folded = Folded(flat);
      mesh.Vertices.push_back({.Position = backing ? flat - Vec3(0, 0.05f, 0) : flat,
                               .Uv = Vec2(flat.x, -flat.z) / 2.f + 0.5f,
                               .Tint = backing ? Rgb(0x587464) : Color(1)});
      mesh.BlendShape.push_back(backing ? folded * 1.025f - Vec3(0, 0.025f, 0) : folded);
      if (row == 0 || column == 0) continue;
      // Both halves are wound alike, since the shader tells the sides of the leaf by that.
      const size_t corner = first + row * COLUMNS + column;
      const size_t a = side > 0 ? corner - 1 : corner - COLUMNS;
      const size_t b = side > 0 ? corner - COLUMNS : corner - 1;
      for (const size_t index : {corner, a, b, b, a, corner - COLUMNS - 1}) {
        mesh.Triangles.push_back(static_cast<VertexIndex>(index));
      }
    }
  }
}

}  // namespace

MeshPtr PadMesh() {
  auto mesh = std::make_shared<Mesh>();
  // Nothing sorts triangles, so they are laid down from the back to the front.
  for (const bool backing : {true, false}) {
    for (const float side : {-1.f, 1.f}) AddHalf(*mesh, side, backing);
  }
  return mesh;
}

}  // namespace perch::pond
