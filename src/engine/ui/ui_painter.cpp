/*
 * Draws a canvas depth first, each object's graphic before its children. The painter is copied at
 * every object, so alpha and soft clip reach only what lies below, while all copies share one draw
 * list, on which each pushed clip is popped after the children.
 */
#include "engine/ui/ui_painter.h"

#include "engine/render/draw_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_clip.h"
#include "engine/ui/ui_rect.h"

namespace perch {

void UiPainter::Paint(const SceneObject& object) const {
  if (!object.Active()) return;
  UiPainter inner = *this;
  if (const auto* group = object.Get<CanvasGroup>()) inner._alpha *= Clamp01(group->Alpha);
  if (inner._alpha <= 0) return;
  if (auto* graphic = object.Get<Graphic>(); graphic && graphic->Enabled()) graphic->Paint(inner);

  const auto* clip = object.Get<UiClip>();
  if (clip) {
    // A clip without softness clears the soft clip inherited from above, so EdgeFade gives 1 below
    // it.
    inner._softClip = clip->Softness > 0 ? clip : nullptr;
    inner._softArea = object.Get<UiRect>()->LocalRect();
    _list.PushClip(inner._softArea, object.LocalToWorld());
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) inner.Paint(object.Child(i));
  if (clip) _list.PopClip();
}

float UiPainter::EdgeFade(const SceneObject& object, Vec2 point) const {
  if (!_softClip) return 1;
  const float y = _softClip->Object().InverseTransformPoint(object.TransformPoint({point, 0})).y;
  // With an area from y 0 to 100 and a softness of 20, a point at y 5 keeps 5 / 20 = 0.25.
  return Clamp01(std::min(y - _softArea.Min.y, _softArea.Max.y - y) / _softClip->Softness);
}

}  // namespace perch
