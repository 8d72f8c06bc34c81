/*
 * Each step follows one finger, finds the target under it and turns what has changed into events.
 * ElementsAt collects elements canvas by canvas in drawing order and reverses them, so what is
 * drawn last is touched first. TargetAt judges by that first element alone, and Step hands its
 * answer to Hover before it deals with press, drag and release. _hovered follows the finger, while
 * _pressed keeps the target where the touch began until Release clears both.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/app.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/ui_clip.h"
#include "engine/ui/ui_rect.h"

namespace perch {
namespace {

// Adds the elements at a point in drawing order.
void Collect(SceneObject& object, Vec2 point, std::vector<SceneObject*>& found) {
  if (!object.Active() || object.Doomed()) return;
  const auto* group = object.Get<CanvasGroup>();
  // Leaves out the whole subtree, so a group further down cannot make itself touchable again.
  if (group && (!group->BlocksPointer || group->Alpha <= 0)) return;
  if (const auto* rect = object.Get<UiRect>()) {
    const auto* target = object.Get<PointerTarget>();
    const auto* graphic = object.Get<Graphic>();
    const bool blocks =
        (target && target->Enabled()) || (graphic && graphic->Enabled() && graphic->BlocksPointer);
    if (blocks && rect->ContainsScreenPoint(point)) found.push_back(&object);
    // Descendants may reach beyond the clipping rectangle, but outside it they are not drawn, so
    // they are not searched either.
    if (object.Get<UiClip>() && !rect->ContainsScreenPoint(point)) return;
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), point, found);
}

bool Answers(const PointerTarget& target) {
  for (const SceneObject* object = &target.Object(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && !group->Interactable) return false;
  }
  return target.Interactable && target.ActiveAndEnabled();
}

// Sorts screen canvases after all others, then by camera depth, then by sorting order. Canvases
// that tie keep their order in _canvases, since a multimap inserts equal keys last.
std::tuple<bool, float, int> DrawingOrder(const Canvas* canvas) {
  const Camera* camera = canvas->WorldCamera();
  return {canvas->Space() == CanvasSpace::Screen, camera ? camera->Depth : 0,
          canvas->SortingOrder()};
}

// A handler may destroy or disable any target, so each is looked at anew for every event.
void Send(const Ref<PointerTarget>& target, Event<Vec2> PointerTarget::* event, Vec2 point) {
  if (target) Guarded([&] { ((*target).*event).Raise(point); });
}

}  // namespace

std::vector<SceneObject*> Pointer::ElementsAt(Vec2 screenPoint) {
  std::multimap<std::tuple<bool, float, int>, const Canvas*> canvases;
  for (const Canvas* canvas : App::Current().Get<Pointer>()._canvases) {
    canvases.emplace(DrawingOrder(canvas), canvas);
  }
  std::vector<SceneObject*> found;
  for (const auto& [order, canvas] : canvases) Collect(canvas->Object(), screenPoint, found);
  std::ranges::reverse(found);
  return found;
}

bool Pointer::IsOverUi() {
  return std::ranges::any_of(Input::Touches(),
                             [](const Touch& touch) { return IsOverUi(touch.Position); });
}

PointerTarget* Pointer::TargetAt(Vec2 screenPoint) {
  const std::vector<SceneObject*> elements = ElementsAt(screenPoint);
  auto* target = elements.empty() ? nullptr : elements.front()->GetInParent<PointerTarget>();
  // A topmost element without an answering target gives null, and the search does not go on to
  // what lies behind it.
  return target && Answers(*target) ? target : nullptr;
}

void Pointer::Step() {
  // A finger that rests on nothing gives way to a new one.
  for (const Touch& touch : Input::Touches()) {
    // If several touches begin in the same step, the last of them is taken, because _pressed and
    // _hovered change only after the loop.
    if (touch.Phase == TouchPhase::Began && !_pressed && !_hovered) _finger = touch.FingerId;
  }
  if (_finger == NO_FINGER) return;
  const Touch* touch = Input::FindTouch(_finger);
  // A finger that has vanished from the input without an end counts as cancelled.
  if (!touch || touch->Phase == TouchPhase::Canceled) return Release(true);

  const TouchPhase phase = touch->Phase;
  const bool moved = std::exchange(_position, touch->Position) != touch->Position;
  // Comes before the phases are handled, so a press goes to the target just entered and an end is
  // judged by where the finger is now.
  Hover(TargetAt(_position));
  if (phase == TouchPhase::Began) {
    _pressed = _hovered;
    Send(_pressed, &PointerTarget::EventPointerDown, _position);
  } else if (moved && _pressed && Answers(*_pressed)) {
    Send(_pressed, &PointerTarget::EventPointerDrag, _position);
  }
  if (phase == TouchPhase::Ended) Release(false);
}

void Pointer::Hover(PointerTarget* target) {
  if (target == _hovered.Get()) return;
  // _hovered already holds the new target while the old one hears of the exit.
  Send(std::exchange(_hovered, target), &PointerTarget::EventPointerExit, _position);
  Send(_hovered, &PointerTarget::EventPointerEnter, _position);
}

void Pointer::Release(bool cancelled) {
  _finger = NO_FINGER;
  // A cancelled touch leaves first, so that nothing takes its end for a choice.
  if (cancelled) Hover(nullptr);
  const Ref<PointerTarget> pressed = std::exchange(_pressed, nullptr);
  Send(pressed, &PointerTarget::EventPointerUp, _position);
  Send(_hovered, &PointerTarget::EventPointerRelease, _position);
  // After a cancel _hovered is null, so a pressed target still gets its up event but no release or
  // click.
  if (pressed == _hovered) Send(pressed, &PointerTarget::EventPointerClick, _position);
  Hover(nullptr);
}

}  // namespace perch
