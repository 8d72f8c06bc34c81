/*
 * Adds a mesh to the draw list, bending it towards its blend shape first if there is a weight.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace perch {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material, int sortingOrder)
    : MaterialRenderer(std::move(material), sortingOrder), SharedMesh(std::move(mesh)) {}

void MeshRenderer::Draw(DrawList& list, const Camera&) {
  if (!SharedMesh) return;
  std::span<const Vertex> vertices = SharedMesh->Vertices;
  // A blend shape of another length than the vertices is ignored.
  if (BlendShapeWeight != 0 && SharedMesh->BlendShape.size() == vertices.size()) {
    _blended.assign(vertices.begin(), vertices.end());
    for (size_t i = 0; i < _blended.size(); ++i) {
      _blended[i].Position =
          glm::mix(_blended[i].Position, SharedMesh->BlendShape[i], BlendShapeWeight / 100);
    }
    // The blend lives in a buffer kept between frames, and the shared mesh stays unchanged.
    vertices = _blended;
  }
  list.Add(*SharedMaterial(), MainTexture.get(), vertices, SharedMesh->Triangles,
           Object().LocalToWorld(), GetColor());
}

}  // namespace perch
