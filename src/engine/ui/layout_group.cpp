/*
 * Places the active children that have a rectangle by first measuring their total length, then
 * walking them again with a running offset.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/ui_rect.h"

namespace perch {
namespace {

template <class F>
void ForEachItem(const SceneObject& group, F visit) {
  for (size_t i = 0; i < group.ChildCount(); ++i) {
    SceneObject& child = group.Child(i);
    if (auto* rect = child.Active() ? child.Get<UiRect>() : nullptr) visit(*rect);
  }
}

}  // namespace

float LayoutGroup::ContentLength() const {
  // Starting one spacing short leaves gaps only between items: lengths 100 and 50 with spacing 10
  // give 160.
  float length = -Spacing();
  ForEachItem(Object(), [&](const UiRect& item) { length += item.Size()[Axis()] + Spacing(); });
  return std::max(length, 0.f);
}

void LayoutGroup::Arrange() {
  const UiRect* own = Object().Get<UiRect>();
  const Rect area = own ? own->LocalRect() : Rect{};
  const int axis = Axis();
  const bool downwards = _settings.direction == Direction::Vertical;
  const float length = ContentLength();
  const float start = area.Min[axis] + (area.Size()[axis] - length) * _settings.alignment[axis];
  float used = 0;
  ForEachItem(Object(), [&](UiRect& item) {
    const Vec2 size = item.Size();
    Vec2 corner = area.Min + (area.Size() - size) * _settings.alignment;
    // Y points up, so a column counts down from its top. With heights 100 and 50 and spacing 10,
    // the first child's bottom lies 60 above start and the second's at start.
    corner[axis] = start + (downwards ? length - used - size[axis] : used);
    used += size[axis] + Spacing();
    item.Object().SetLocalPosition({corner + size * item.Pivot(), 0});
  });
}

}  // namespace perch
