#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "prototypes/sound/dot_sound_player.h"

namespace perch {

// A grid of numbered keys, one of which is chosen at a time, for trying the dots' scale.
class PDTest : public Component {
public:
  struct Key {
    Ref<Button> button;
    Ref<SceneObject> chosenFace;
  };

  // The label shows in place of the grid until there is a player.
  PDTest(SceneObject& waitingLabel, SceneObject& grid, std::vector<Key> keys)
      : _waitingLabel(waitingLabel), _grid(grid), _keys(std::move(keys)) {}

private:
  void Start() override { LoadPatch(); }
  Routine LoadPatch();
  void Select(int key);

  Ref<SceneObject> _waitingLabel;
  Ref<SceneObject> _grid;
  std::vector<Key> _keys;
  Ref<DotSoundPlayer> _dotSoundPlayer;
  int _selected = -1;
};

}  // namespace perch
