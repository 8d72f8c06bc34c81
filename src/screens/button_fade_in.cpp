/*
 * Places a button by one value, _slide, which runs from 0 off the screen to 1 in its corner. Fade
 * tweens that value, and LateUpdate turns it into a position and an alpha. While the spotlight
 * from HighlightBig is active, LateUpdate stands aside and a fade in is ignored.
 */
#include "screens/button_fade_in.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "screens/spotlight.h"

namespace perch {

ButtonFadeIn::ButtonFadeIn(Settings settings, UiRect& root) : _settings(settings), _root(root) {}

void ButtonFadeIn::Awake() {
  _canvasGroup = Object().Get<CanvasGroup>();
  _canvasGroup->SetTouchable(false);
  LateUpdate();
}

// The place is worked out anew at each step, so the button stays in its corner in any window.
void ButtonFadeIn::LateUpdate() {
  if (_highlight.Active()) return;
  Object().SetLocalPosition(glm::mix(GetOffScreenPosition(), GetOnScreenPosition(), _slide));
  _canvasGroup->Alpha = Clamp01(_slide);
}

void ButtonFadeIn::Fade(bool in) {
  if (in && _highlight.Active()) return;
  // Only a fade out gets this far during a spotlight, and it finishes the spotlight before taking
  // over the button.
  _highlight.Complete();
  _motion.Kill();
  _motion = tween::Field(*this, _slide, in ? 1 : 0, _settings.moveSpeed).SetEase(_settings.ease);
  if (_canvasGroup) _canvasGroup->SetTouchable(in);
}

void ButtonFadeIn::HighlightBig() {
  _motion.Kill();
  _highlight.Kill();
  // With the slide already at 1, LateUpdate keeps the button in its corner once the spotlight
  // ends.
  _slide = 1;
  _highlight =
      Spotlight(*_canvasGroup, FOCUS_HEIGHT, FOCUS_SCALE, [this] { return GetOnScreenPosition(); });
}

Vec3 ButtonFadeIn::GetOnScreenPosition() const {
  const Vec2 half = _root->Size() / 2.0f;
  // With a root 1000 wide and an offset of 120 this is 500 - 120 = 380, or -380 on the left. The
  // place off the screen is then -500, right on the edge.
  const float x = half.x - _settings.cornerOffset.x;
  return {_settings.topLeft ? -x : x, half.y - _settings.fromTop, 0};
}

Vec3 ButtonFadeIn::GetOffScreenPosition() const {
  return GetOnScreenPosition() + _settings.cornerOffset * (_settings.topLeft ? -1.0f : 1.0f);
}

}  // namespace perch
