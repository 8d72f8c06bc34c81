#pragma once

#include "engine/render/camera.h"
#include "engine/render/shader.h"

namespace perch {

// Makes the camera on its object see only the shapes of the things that are to be outlined.
class EdgeReplacement : public Component {
public:
  // The tag of their materials.
  static constexpr const char* TAG = "RenderType";

private:
  void OnEnable() override {
    Object().Get<Camera>()->SetReplacementShader(Shader::Find("Edge/Silhouette"), TAG);
  }
  void OnDisable() override { Object().Get<Camera>()->ResetReplacementShader(); }
};

}  // namespace perch
