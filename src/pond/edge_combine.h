#pragma once

#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

// Firms up silhouettes with a thin line of ink. It goes on the main camera, gives the edge camera a
// texture to draw its outlines in, and lays that texture over each frame.
class EdgeCombine : public Component {
public:
  explicit EdgeCombine(Camera& edgeCamera);

  // Makes the edge texture that share of the screen's size.
  void RecreateAtScale(float scale);

private:
  void OnEnable() override;
  void OnDisable() override;
  void CreateTexture();
  void Combine();

  Ref<Camera> _edgeCamera;
  MaterialPtr _material;
};

}  // namespace perch
