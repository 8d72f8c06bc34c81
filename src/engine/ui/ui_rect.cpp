/*
 * Works out a rectangle from its size, its pivot and the parent's rectangle, and shifts the
 * object's local position when its anchor point moves. Changes of size, anchors or pivot end in
 * FollowAnchors, which goes on to the children, since their anchors lie in this rectangle. Screen
 * queries convert through the canvas above.
 */
#include "engine/ui/ui_rect.h"

#include <limits>

#include "engine/ui/canvas.h"

namespace perch {

Rect UiRect::AnchorRect() const {
  const UiRect* parent = Object().Parent() ? Object().Parent()->Get<UiRect>() : nullptr;
  if (!parent) return {};
  const Rect outer = parent->LocalRect();
  return {glm::mix(outer.Min, outer.Max, _settings.anchors.Min),
          glm::mix(outer.Min, outer.Max, _settings.anchors.Max)};
}

Vec2 UiRect::Size() const {
  const bool stretched = _settings.anchors.Min != _settings.anchors.Max;
  // In a parent 200 wide, anchors from 0 to 1 and a size of -20 give 180. An axis whose anchors
  // coincide has a span of 0, so its size stays as set.
  return stretched ? _settings.size + AnchorRect().Size() : _settings.size;
}

Rect UiRect::LocalRect() const {
  const Vec2 size = Size();
  // A size of (100, 40) with the pivot (0.5, 0) runs from (-50, 0) to (50, 40).
  return {-size * _settings.pivot, size * (1.f - _settings.pivot)};
}

void UiRect::SetSize(Vec2 size) {
  _settings.size = size - AnchorRect().Size();
  FollowAnchors();
}

Vec2 UiRect::AnchoredPosition() const { return Vec2(Object().LocalPosition()) - _anchorPoint; }

void UiRect::SetAnchoredPosition(Vec2 position) {
  Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
}

void UiRect::SetAnchors(Anchors anchors) {
  _settings.anchors = anchors;
  FollowAnchors();
}

void UiRect::SetPivot(Vec2 pivot) {
  _settings.pivot = pivot;
  FollowAnchors();
}

void UiRect::FollowAnchors() {
  // Read before _anchorPoint changes, because AnchoredPosition subtracts it. The same offset is
  // then applied from the new point.
  const Vec2 position = AnchoredPosition();
  const Rect anchors = AnchorRect();
  if (const Vec2 point = anchors.Min + anchors.Size() * _settings.pivot; point != _anchorPoint) {
    _anchorPoint = point;
    SetAnchoredPosition(position);
  }
  // The children follow even when this object's own point has not moved, since a new size alone
  // moves their anchors.
  for (size_t i = 0; i < Object().ChildCount(); ++i) {
    if (auto* child = Object().Child(i).Get<UiRect>()) child->FollowAnchors();
  }
}

Rect UiRect::ScreenRect() const {
  const Canvas* canvas = Object().GetInParent<Canvas>();
  if (!canvas) return {};
  const Rect local = LocalRect();
  // Starts inside out, so that the first corner sets both ends. All four corners are taken because
  // rotation can put any of them outermost.
  Rect screen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2& corner :
       {local.Min, local.Max, Vec2(local.Min.x, local.Max.y), Vec2(local.Max.x, local.Min.y)}) {
    const Vec2 point = canvas->WorldToScreen(Object().TransformPoint({corner, 0}));
    screen = {glm::min(screen.Min, point), glm::max(screen.Max, point)};
  }
  return screen;
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
  const Canvas* canvas = Object().GetInParent<Canvas>();
  return Object().InverseTransformPoint(canvas ? canvas->ScreenToWorld(screenPoint) : Vec3(0));
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
  // An element scaled to nothing would find every point at its origin.
  const Vec3 scale = Object().WorldScale();
  return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ScreenToLocal(screenPoint));
}

}  // namespace perch
