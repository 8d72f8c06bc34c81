#pragma once

#include "engine/scene/component.h"

namespace perch {

class GameViewManager;

// Keeps its object's collider on the bird. A touch there has the scene's DebugDialogueRunner start
// a talk on the branch, or a drawing under the sky.
class DebugBirdDialogueTrigger : public Component {
public:
  DebugBirdDialogueTrigger(SceneObject& bird, GameViewManager& viewManager);

private:
  void Update() override;
  void HandleTouched() const;

  Ref<SceneObject> _bird;
  Ref<GameViewManager> _viewManager;
};

}  // namespace perch
