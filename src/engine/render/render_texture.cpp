/*
 * A texture with a framebuffer for drawing. Clear and ReadPixels redirect the current Gpu to it
 * for the length of the call; without a Gpu, Clear does nothing.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu.h"

namespace perch {

RenderTexture::RenderTexture(int width, int height, TextureSettings settings)
    : Texture(width, height, settings) {
  _settings.mipmaps = false;
}

RenderTexture::~RenderTexture() { RenderTexture::Release(); }

RenderTexturePtr RenderTexture::Create(int width, int height, TextureSettings settings) {
  return std::make_shared<RenderTexture>(width, height, settings);
}

void RenderTexture::Clear(Color colour) {
  if (Gpu* gpu = Gpu::Current()) {
    const Gpu::Redirect redirect(*gpu, *this);
    gpu->Clear(colour);
  }
}

Image RenderTexture::ReadPixels() {
  Gpu* gpu = Gpu::Current();
  if (!gpu) return {Width(), Height()};
  const Gpu::Redirect redirect(*gpu, *this);
  return gpu->Read();
}

void RenderTexture::Release() {
  // The framebuffer belongs to the Gpu's context, so it is deleted only while that Gpu exists.
  // Zeroing the name lets Release run twice.
  if (_framebuffer && !_gpu.expired()) glDeleteFramebuffers(1, &_framebuffer);
  _framebuffer = 0;
  Texture::Release();
}

}  // namespace perch
