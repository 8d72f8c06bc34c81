#pragma once

#include "engine/tween/tween.h"

namespace perch {

class CanvasGroup;
class Graphic;
class UiRect;

namespace tween {

// These have the component as their target: `tween::Kill(group)` stops a fade.
Tween Fade(const Owner& owner, CanvasGroup& group, float alpha, float seconds);
Tween Fade(const Owner& owner, Graphic& graphic, float alpha, float seconds);
Tween Tint(const Owner& owner, Graphic& graphic, Color to, float seconds);
Tween Resize(const Owner& owner, UiRect& rect, Vec2 to, float seconds);
// Like every move, this has the rectangle's object as its target.
Tween AnchoredMove(const Owner& owner, UiRect& rect, Vec2 to, float seconds);

}  // namespace tween
}  // namespace perch
