#pragma once

#include <string>

#include "engine/render/draw_list.h"

namespace perch {

// Drawing that is recorded now, and done after everything else by each camera that it is added to,
// until it is cleared. Vertices are copied at once; materials are read when the camera draws.
class CommandBuffer {
public:
  explicit CommandBuffer(std::string name = {}) : Name(std::move(name)) {}

  void DrawMesh(const Mesh& mesh, const Mat4& toWorld, const MaterialPtr& material);
  void Clear();
  bool IsEmpty() const { return _list.Batches().empty(); }
  const DrawList& List() const { return _list; }

  std::string Name;

private:
  DrawList _list;
  std::vector<MaterialPtr> _materials;
};

}  // namespace perch
