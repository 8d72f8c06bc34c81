#pragma once

#include "engine/render/forward.h"
#include "prototypes/sound/dot_sound_player.h"

namespace perch {

// Fills its object's rectangle, on a camera canvas, with pads of random colours that a finger can
// be dragged across.
class PDDragTest : public Component {
public:
  struct Settings {
    int gridCount = 14;
    int columns = 4;
    // Finishes the look of each pad, which has a UiImage and a PDPad by then.
    Template dress;
  };

  PDDragTest(Settings settings, Camera& uiCamera);

  void HandlePadSelected(int padId);

private:
  void Start() override;
  void AddPad(int id);

  Settings _settings;
  Ref<Camera> _uiCamera;
  Ref<DotSoundPlayer> _dotSoundPlayer;
};

}  // namespace perch
