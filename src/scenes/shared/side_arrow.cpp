#include "scenes/shared/side_arrow.h"

#include "engine/ui/ui.h"

namespace perch {

SideArrow AddSideArrow(SceneObject& root, bool left, float height) {
  const float outwards = left ? -1 : 1;
  Button& button = ui::AddButton(
      root, left ? "Left Arrow" : "Right Arrow",
      {.at = {-76 * outwards, height}, .size = {180, 300}, .anchors = left ? ui::LEFT : ui::RIGHT});
  UiImage& picture = ui::AddImage(*button.Face(), "Arrow", {.size = {132, 159}}, "controls/arrow");
  picture.Object().SetLocalScale({outwards, 1, 1});
  auto& group = button.Object().Add<CanvasGroup>(0.f);
  group.SetTouchable(false);
  return {button, group, picture};
}

}  // namespace perch
