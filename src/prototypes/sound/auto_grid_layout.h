#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

// Fills its object's rectangle, on a camera canvas, with two rows of pads: one for each clip, and
// the larger half on top.
class AutoGridLayout : public Component {
public:
  // The pads are invisible, but for what `dress` adds to each.
  explicit AutoGridLayout(Camera& uiCamera, Template dress = {});

  void Layout(const AudioClips& clips);

private:
  Ref<Camera> _uiCamera;
  Template _dress;
  std::vector<Ref<SceneObject>> _notes;
};

}  // namespace perch
