#pragma once

#include "engine/render/forward.h"
#include "engine/scene/component.h"
#include "screens/widgets/button_swell.h"

namespace perch {

// A button in the world, on its object's collider. It is pressed by a finger that lifts over it,
// wherever that came down.
class SimpleButton : public Component {
public:
  SimpleButton(Camera& camera, SceneObject& image, float selectedScale = 1.08f);

  void ToggleSelected(bool selected) { _swell.ToggleSelected(selected); }

  Event<> EventButtonSelected;

private:
  void Update() override;

  Ref<Camera> _camera;
  ButtonSwell _swell;
};

}  // namespace perch
