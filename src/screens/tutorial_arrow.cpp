#include "screens/tutorial_arrow.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "screens/spotlight.h"

namespace perch {

TutorialArrow::TutorialArrow(CanvasGroup& arrow) : _canvasGroup(arrow) {}

Promise<> TutorialArrow::HighlightBig() {
  // Home is kept as a distance from the edge, since the window may change shape on the way.
  const UiRect& parent = *Object().Parent()->Get<UiRect>();
  const Vec3 start = Object().LocalPosition();
  const auto home = [&parent, start, width = parent.Size().x] {
    return start + Vec3(glm::sign(start.x) * (parent.Size().x - width) / 2, 0, 0);
  };
  return Spotlight(*_canvasGroup, FOCUS_HEIGHT, FOCUS_SCALE, home).Completion();
}

}  // namespace perch
