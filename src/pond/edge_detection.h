#pragma once

#include "engine/render/image_effect.h"

namespace perch {

// Turns the edge camera's picture into outlines. It fills only the part of the picture that has
// shapes in it, which is all that EdgeCombine reads.
class EdgeDetection : public ImageEffect {
public:
  struct Settings {
    float sensitivity = 1;
    // In pixels of the edge texture.
    float sampleDist = 0.7f;
    float edgesOnly = 1;
    Color edgesOnlyBgColor{1};
    // Its alpha is the strength of the ink.
    Color edgeColor{0, 0, 0, 1};
  };

  explicit EdgeDetection(const Settings& settings) : _settings(settings) {}

  bool CheckResources() override;
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

private:
  Settings _settings;
  MaterialPtr _material;
};

}  // namespace perch
