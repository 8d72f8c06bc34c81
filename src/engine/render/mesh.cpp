/*
 * Builds flat meshes and softens their edges. Feathering finds the edges used by a single
 * triangle, gives each vertex on them a transparent twin further out, and joins the two with a
 * band of triangles. Triangles count as neighbours only if they share vertex indices, not just
 * positions.
 */
#include "engine/render/mesh.h"

#include <map>

namespace perch {
namespace {

using Edge = std::pair<VertexIndex, VertexIndex>;

// The edges that belong to one triangle alone, each turned so that the mesh lies on its left.
std::vector<Edge> OuterEdges(const Mesh& mesh) {
  std::map<Edge, std::vector<Edge>> uses;
  for (size_t i = 0; i + 2 < mesh.Triangles.size(); i += 3) {
    VertexIndex a = mesh.Triangles[i], b = mesh.Triangles[i + 1], c = mesh.Triangles[i + 2];
    const Vec3 corner = mesh.Vertices[a].Position;
    // Either winding is allowed in a mesh, so clockwise triangles are turned here to make the
    // outward side the same for all.
    if (glm::cross(mesh.Vertices[b].Position - corner, mesh.Vertices[c].Position - corner).z < 0) {
      std::swap(b, c);
    }
    for (const Edge& edge : {Edge{a, b}, Edge{b, c}, Edge{c, a}}) {
      // The key has its ends in order, so (3, 7) and (7, 3) count as one edge, while the value
      // keeps the direction.
      uses[std::minmax(edge.first, edge.second)].push_back(edge);
    }
  }
  std::vector<Edge> outer;
  for (const auto& [key, edges] : uses) {
    if (edges.size() == 1) outer.push_back(edges[0]);
  }
  return outer;
}

// A quarter turn to the right of the edge: from (0, 0) to (1, 0) it gives (0, -1), away from a
// mesh on the left.
Vec3 Outward(Vec3 from, Vec3 to) { return Normalised(Vec3(to.y - from.y, from.x - to.x, 0)); }

}  // namespace

MeshPtr Mesh::Quad(Vec2 size) {
  auto mesh = std::make_shared<Mesh>();
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    mesh->Vertices.push_back({.Position = {(uv - 0.5f) * size, 0}, .Uv = uv, .Local = uv});
  }
  mesh->Triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

MeshPtr Mesh::Fan(std::span<const Vec2> outline, float feather) {
  auto mesh = std::make_shared<Mesh>();
  if (outline.size() < 3) return mesh;
  Vec2 low = outline[0], high = outline[0], sum{0};
  for (const Vec2& point : outline) {
    low = glm::min(low, point);
    high = glm::max(high, point);
    sum += point;
  }
  const auto add = [&](Vec2 point) {
    const Vec2 uv = (point - low) / (high - low);
    mesh->Vertices.push_back({.Position = {point, 0}, .Uv = uv, .Local = uv});
  };
  // The mean point is vertex 0, so outline point i becomes vertex i + 1.
  add(sum / float(outline.size()));
  for (size_t i = 0; i < outline.size(); ++i) {
    add(outline[i]);
    // The remainder closes the fan: with 4 points the last triangle is 0, 4, 1.
    for (const size_t corner : {size_t{0}, i + 1, (i + 1) % outline.size() + 1}) {
      mesh->Triangles.push_back(corner);
    }
  }
  mesh->Feather(feather);
  return mesh;
}

void Mesh::Feather(float width) {
  if (width <= 0) return;
  struct Rim {
    Vec3 normal{0}, blendedNormal{0};
    VertexIndex twin = 0;
  };
  // Collected before any twin is added, so the band itself is not taken for an edge.
  const std::vector<Edge> edges = OuterEdges(*this);
  const bool blends = !BlendShape.empty();
  std::map<VertexIndex, Rim> rims;
  for (const auto& [from, to] : edges) {
    for (const VertexIndex end : {from, to}) {
      // Adding up the unit normals of the edges that meet here points the twin along the middle of
      // the corner.
      rims[end].normal += Outward(Vertices[from].Position, Vertices[to].Position);
      if (blends) rims[end].blendedNormal += Outward(BlendShape[from], BlendShape[to]);
    }
  }
  for (auto& [index, rim] : rims) {
    rim.twin = Vertices.size();
    Vertex twin = Vertices[index];
    twin.Position += Normalised(rim.normal) * width;
    twin.Tint.a = 0;
    Vertices.push_back(twin);
    // One entry for each new vertex keeps the blend shape as long as the vertex list.
    if (blends) BlendShape.push_back(BlendShape[index] + Normalised(rim.blendedNormal) * width);
  }
  for (const auto& [from, to] : edges) {
    Triangles.insert(Triangles.end(),
                     {from, rims[from].twin, rims[to].twin, from, rims[to].twin, to});
  }
}

}  // namespace perch
