/*
 * Passes immediate blits on to the current game's device, and does nothing when there is none.
 */
#include "engine/render/graphics.h"

#include "engine/render/gpu.h"
#include "engine/render/material.h"

namespace perch {

bool Graphics::CanDraw() { return Gpu::Current() != nullptr; }

void Graphics::Blit(Texture* source, RenderTexture* destination, const Material* material,
                    Rect area) {
  Gpu* gpu = Gpu::Current();
  if (!gpu) return;
  // Has to live until the blit is done, since its destructor aims the device back at the target
  // before.
  std::optional<Gpu::Redirect> redirect;
  if (destination) redirect.emplace(*gpu, *destination);
  gpu->Blit(source, material ? *material : *Material::Stock("Unlit/Texture"), area);
}

}  // namespace perch
