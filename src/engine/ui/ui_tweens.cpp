/*
 * Builds each tween from a getter and a setter that work on the component's current state. Both
 * hold the component by reference, so it must be alive whenever the tween calls them.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace perch::tween {

Tween Fade(const Owner& owner, CanvasGroup& group, float alpha, float seconds) {
  const auto get = [&group] { return group.Alpha; };
  const auto set = [&group](float value) { group.Alpha = value; };
  return To(owner, get, set, alpha, seconds).SetTarget(group);
}

Tween Fade(const Owner& owner, Graphic& graphic, float alpha, float seconds) {
  const auto get = [&graphic] { return graphic.GetColor().a; };
  const auto set = [&graphic](float value) { graphic.SetAlpha(value); };
  return To(owner, get, set, alpha, seconds).SetTarget(graphic);
}

Tween Tint(const Owner& owner, Graphic& graphic, Color to, float seconds) {
  const auto get = [&graphic] { return graphic.GetColor(); };
  // Writes the whole colour, alpha included, so a Tint and a Fade running on one graphic compete
  // for its alpha.
  const auto set = [&graphic](Color value) { graphic.SetColor(value); };
  return To(owner, get, set, to, seconds).SetTarget(graphic);
}

Tween Resize(const Owner& owner, UiRect& rect, Vec2 to, float seconds) {
  const auto get = [&rect] { return rect.Size(); };
  // SetSize takes off the anchors' span, so `to` is the full size, as Size returns it, even for a
  // stretched rectangle. Each step also brings the children in line.
  const auto set = [&rect](Vec2 value) { rect.SetSize(value); };
  return To(owner, get, set, to, seconds).SetTarget(rect);
}

Tween AnchoredMove(const Owner& owner, UiRect& rect, Vec2 to, float seconds) {
  const auto get = [&rect] { return rect.AnchoredPosition(); };
  // Adds the anchor point as it stands at that step, so the move stays relative to the anchors if
  // they shift midway.
  const auto set = [&rect](Vec2 value) { rect.SetAnchoredPosition(value); };
  return To(owner, get, set, to, seconds).SetTarget(rect.Object());
}

}  // namespace perch::tween
