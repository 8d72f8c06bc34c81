#pragma once

#include "engine/scene/component.h"

namespace perch {

class CanvasGroup;

// Introduces a side arrow: shows it large in the middle of the screen, then sends it to its place.
class TutorialArrow : public Component {
public:
  static constexpr float FOCUS_HEIGHT = -217;
  static constexpr float FOCUS_SCALE = 2.1f;

  explicit TutorialArrow(CanvasGroup& arrow);

  // Resolves when the arrow is back and can be touched.
  Promise<> HighlightBig();

private:
  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace perch
