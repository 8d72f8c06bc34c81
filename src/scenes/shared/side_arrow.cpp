#include "scenes/shared/side_arrow.h"

#include "engine/ui/ui.h"

namespace perch {

SideArrow AddSideArrow(SceneObject& root, bool left, float height) {
  const float outwards = left ? -1 : 1;
  Button& button = ui::AddButton(
      root, left ? "Left Arrow" : "Right Arrow",
      {.at = {-80 * outwards, height}, .size = {180, 300}, .anchors = left ? ui::LEFT : ui::RIGHT});
  // A bare arrow would pass for one of the leaves, or for part of the page that it lies over.
  ui::AddImage(*button.Face(), "Disc", {.size = {132, 132}}, "controls/disc");
  UiImage& picture = ui::AddImage(*button.Face(), "Arrow", {{4 * outwards, 2}, {64, 77}},
                                  "controls/arrow", Rgb(0xe8904c));
  picture.Object().SetLocalScale({outwards, 1, 1});
  auto& group = button.Object().Add<CanvasGroup>(0.f);
  group.SetTouchable(false);
  return {button, group, picture};
}

}  // namespace perch
