/*
 * Stacks a disc and an icon on the face of a button, then adds the CanvasGroup and the fader that
 * keeps it to its corner; root must carry a UiRect, since the fader is built from it.
 */
#include "scenes/shared/corner_button.h"

#include "engine/ui/ui.h"

namespace perch {

CornerButton AddCornerButton(SceneObject& root, std::string name, std::string_view icon,
                             bool left) {
  Button& button = ui::AddButton(root, std::move(name), {.size = {200, 200}});
  ui::AddImage(*button.Face(), "Disc", {.size = {152, 152}}, "controls/disc");
  ui::AddImage(*button.Face(), "Icon", {.size = {108, 108}}, icon);
  button.Object().Add<CanvasGroup>();
  auto& fader = button.Object().Add<ButtonFadeIn>(
      {.cornerOffset = {104, 0, 0}, .fromTop = 104, .topLeft = left}, *root.Get<UiRect>());
  return {fader, button};
}

}  // namespace perch
