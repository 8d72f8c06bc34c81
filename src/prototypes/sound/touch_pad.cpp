/*
 * Turns touches into single presses by remembering the one finger that holds the pad, so a second
 * finger landing there meanwhile plays nothing. AddPadCell lays pads out in a grid.
 */
#include "prototypes/sound/touch_pad.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace perch {

TouchPad::TouchPad(Camera& camera, Collider& collider) : _camera(camera), _collider(collider) {}

void TouchPad::Update() {
  if (!Activated || !_collider) return;
  if (Input::Touches().empty()) _downFinger.reset();

  bool pressed = false;
  for (const Touch& touch : Input::Touches()) {
    const bool held = _downFinger == touch.FingerId;
    if (held && touch.Lifted()) {
      _downFinger.reset();
      break;
    }
    if (!_collider->Raycast(_camera->ScreenPointToRay(touch.Position))) {
      if (held) _downFinger.reset();
    } else if (!_downFinger && !touch.Lifted()) {
      _downFinger = touch.FingerId;
      pressed = true;
    }
  }
  if (pressed) PlayNote();
}

Collider& AddPadCell(SceneObject& grid, std::string name, glm::ivec2 cell, glm::ivec2 cells) {
  const Vec2 whole = grid.Get<UiRect>()->Size();
  const Vec2 size = whole / Vec2(cells);
  // Rows count downwards while y points up, hence the flip. With 4 by 2 cells in a rectangle of 4
  // by 2 units, cell (0, 0) is centred on (-1.5, 0.5).
  const Vec2 at = ((Vec2(cell) + 0.5f) * size - whole / 2.0f) * Vec2(1, -1);
  return ui::AddBox(grid, std::move(name), {at, size}).Add<BoxCollider>(Vec3(size, 1));
}

}  // namespace perch
