/*
 * Measures each frame how far this object's rectangle lies from the screen's edges, and sets the
 * paint camera up again when that changes.
 */
#include "screens/widgets/rect_to_canvas_position.h"

#include "activities/drawing/pigmora/screen_camera_controller.h"
#include "engine/render/camera.h"
#include "engine/screen.h"
#include "engine/ui/ui_rect.h"

namespace perch {

void RectToCanvasPosition::Update() {
  const Rect area = Object().Get<UiRect>()->ScreenRect();
  // Left and bottom gaps, then right and top: an area from 100 to 700 on a screen 1000 wide gives
  // x = 100 and z = 300.
  const Vec4 insets(area.Min, Screen::Size() - area.Max);
  if (_insets == insets) return;
  _insets = insets;
  const glm::ivec4 whole = glm::round(insets);
  pigmora::CameraSizeHandler& handler = _controller->CameraSize;
  handler.ViewPortOffset = {.left = whole.x, .right = whole.z, .top = whole.w, .bottom = whole.y};
  handler.Init(*_controller->Object().Get<Camera>(), *_controller->Canvas);
}

}  // namespace perch
