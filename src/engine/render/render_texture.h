#pragma once

#include "engine/render/texture.h"

namespace perch {

// A texture that cameras and blits can draw into. It starts clear.
class RenderTexture : public Texture {
public:
  RenderTexture(int width, int height, TextureSettings settings = {});
  ~RenderTexture() override;

  static RenderTexturePtr Create(int width, int height, TextureSettings settings = {});

  void Clear(Color colour);
  // Waits for the card. With no graphics context the picture is clear.
  Image ReadPixels();
  void Release() override;

private:
  friend class Gpu;

  unsigned _framebuffer = 0;
};

}  // namespace perch
