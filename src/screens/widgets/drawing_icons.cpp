#include "screens/widgets/drawing_icons.h"

#include "engine/ui/button.h"

namespace perch {

DrawingIcons::DrawingIcons(Button& newDrawing, Button& done, Button& cancel)
    : _buttons{&newDrawing, &done, &cancel} {
  for (size_t i = 0; i < _buttons.size(); ++i) {
    _buttons[i]->EventClick.Subscribe(
        *this, [this, i] { EventButtonPressed.Raise(static_cast<IconType>(i)); });
  }
}

void DrawingIcons::ToggleAll(bool shown) {
  for (Button* button : _buttons) button->Object().SetActive(shown);
}

SceneObject& DrawingIcons::GetButtonForType(IconType type) const {
  return _buttons.at(static_cast<size_t>(type))->Object();
}

}  // namespace perch
