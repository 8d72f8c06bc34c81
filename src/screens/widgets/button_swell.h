#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace perch {

// Whether a button is selected, shown by the size of its image.
class ButtonSwell {
public:
  ButtonSwell(SceneObject& image, float selectedScale) : _image(image), _scale(selectedScale) {}

  bool Selected() const { return _selected; }
  // Leaves the image at the size that it has.
  void ToggleSelected(bool selected) { _selected = selected; }

  void Select(bool selected) {
    if (selected == _selected) return;
    _selected = selected;
    tween::Kill(_image);
    tween::Scale(_image, _image, selected ? _scale : 1, selected ? 0.05f : 0.1f)
        .SetEase(selected ? Ease::OutQuad : Ease::InQuad);
  }

private:
  SceneObject& _image;
  float _scale;
  bool _selected = false;
};

}  // namespace perch
