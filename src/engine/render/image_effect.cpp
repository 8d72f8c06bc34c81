/*
 * Keeps effects in the RenderSystem's list from construction to destruction, enabled or not.
 */
#include "engine/render/image_effect.h"

#include "engine/app.h"
#include "engine/render/render_system.h"

namespace perch {

// Sharing the list keeps it alive for the destructor.
ImageEffect::ImageEffect() : _all(App::Current().Get<RenderSystem>()._allEffects) {
  _all->push_back(this);
}

ImageEffect::~ImageEffect() { std::erase(*_all, this); }

void ImageEffect::Start() {
  if (!CheckResources()) SetEnabled(false);
}

}  // namespace perch
