#pragma once

#include "engine/ui/pointer_target.h"
#include "screens/widgets/button_swell.h"

namespace perch {

// An interface button that swells under the finger and reports its index. It is its object's
// pointer target, so the object needs only a rectangle.
class GenericButton : public PointerTarget {
public:
  struct Settings {
    int index = 0;
    float selectedScale = 1.08f;
    // A finger that slides on from elsewhere can press it too.
    bool easyClick = false;
  };

  GenericButton(Settings settings, SceneObject& image)
      : _settings(settings), _swell(image, settings.selectedScale) {}

  void ToggleSelected(bool selected) { _swell.ToggleSelected(selected); }

  Event<int> EventButtonSelected;

private:
  void Awake() override;
  void PointerUp();

  Settings _settings;
  ButtonSwell _swell;
  bool _clickedDown = false;
};

}  // namespace perch
