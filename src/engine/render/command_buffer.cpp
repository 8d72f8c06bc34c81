/*
 * Fills a DrawList mesh by mesh, and shares ownership of its materials.
 */
#include "engine/render/command_buffer.h"

namespace perch {

void CommandBuffer::DrawMesh(const Mesh& mesh, const Mat4& toWorld, const MaterialPtr& material) {
  // The list keeps bare pointers; a repeat of the last material is already held.
  if (_materials.empty() || _materials.back() != material) _materials.push_back(material);
  _list.Add(*material, nullptr, mesh.Vertices, mesh.Triangles, toWorld);
}

void CommandBuffer::Clear() {
  _list.Reset();
  _materials.clear();
}

}  // namespace perch
