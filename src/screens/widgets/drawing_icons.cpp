/*
 * Ties three buttons to the IconType values by their place in one array, for clicks going out and
 * lookups coming in.
 */
#include "screens/widgets/drawing_icons.h"

#include "engine/ui/button.h"

namespace perch {

// The order here must be that of IconType: done is at 1, so its click is raised as Done.
DrawingIcons::DrawingIcons(Button& newDrawing, Button& done, Button& cancel)
    : _buttons{&newDrawing, &done, &cancel} {
  for (size_t i = 0; i < _buttons.size(); ++i) {
    _buttons[i]->EventClick.Subscribe(
        *this, [this, i] { EventButtonPressed.Raise(static_cast<IconType>(i)); });
  }
}

void DrawingIcons::ToggleButton(IconType type, bool shown) {
  if (SceneObject* button = GetButtonForType(type)) button->SetActive(shown);
}

void DrawingIcons::ToggleAll(bool shown) {
  for (IconType type : {IconType::Cancel, IconType::Done, IconType::New}) ToggleButton(type, shown);
}

SceneObject* DrawingIcons::GetButtonForType(IconType type) const {
  // A negative value turns into a huge index and fails the bounds check too.
  const auto index = static_cast<size_t>(type);
  return index < _buttons.size() ? &_buttons[index]->Object() : nullptr;
}

}  // namespace perch
