#pragma once

#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

// Reworks the finished picture of the camera on the same object. Each effect costs a pass over the
// whole screen and the first a copy as well, so keep one enabled only while it shows. To lay
// something over the picture, a blended Graphics::Blit in Camera::EventPostRender is cheaper.
class ImageEffect : public Component {
public:
  ImageEffect();
  ~ImageEffect() override;

  // Makes what the effect needs, and is asked before every frame. False at the start switches the
  // effect off.
  virtual bool CheckResources() { return true; }
  // Must fill the destination (null for the last effect) with Graphics::Blit, as a rule through a
  // shader whose blend is off.
  virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;

protected:
  void Start() override;

private:
  std::shared_ptr<std::vector<ImageEffect*>> _all;
};

}  // namespace perch
