#pragma once

#include <array>

#include "engine/scene/component.h"

namespace perch {

class Button;

// The three buttons of the drawing screen, reported through one event.
class DrawingIcons : public Component {
public:
  enum class IconType { New, Done, Cancel };

  DrawingIcons(Button& newDrawing, Button& done, Button& cancel);

  void ToggleButton(IconType type, bool shown);
  void ToggleAll(bool shown);
  // None for a type that has no button.
  SceneObject* GetButtonForType(IconType type) const;

  Event<IconType> EventButtonPressed;

private:
  std::array<Button*, 3> _buttons;
};

}  // namespace perch
