#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace perch {

// Draws a mesh, which may be changed freely between frames.
class MeshRenderer : public MaterialRenderer {
public:
  explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {}, int sortingOrder = 0);

  void Draw(DrawList& list, const Camera& camera) override;

  MeshPtr SharedMesh;
  // Takes the place of the material's "_MainTex". With Sprite::VertexAt and the sprite's page
  // here, a mesh can bend a drawing that is packed in an atlas.
  TexturePtr MainTexture;
  // 0 is the mesh as it is, and 100 its blend shape.
  float BlendShapeWeight = 0;

private:
  std::vector<Vertex> _blended;
};

}  // namespace perch
