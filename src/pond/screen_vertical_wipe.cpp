#include "pond/screen_vertical_wipe.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

namespace perch {

void ScreenVerticalWipe::SetState(bool on) {
  tween::Kill(_panel);
  _panel.SetActive(on).SetLocalPosition({0, on ? 0 : Away(true), 0});
  ShowFringes(false);
}

Promise<> ScreenVerticalWipe::WipeIn(bool fromAbove) { return Slide(Away(fromAbove), 0); }

Promise<> ScreenVerticalWipe::WipeOut(bool toAbove) { return Slide(0, Away(toAbove)); }

float ScreenVerticalWipe::Away(bool above) const {
  return above ? _root.Size().y : -_root.Size().y;
}

Promise<> ScreenVerticalWipe::Slide(float from, float to) {
  _panel.SetActive(true).SetLocalPosition({0, from, 0});
  ShowFringes(true);
  co_await tween::LocalMoveY(*this, _panel, to, FADE_SPEED).SetEase(Ease::InOutExpo);
  // Out of the way it is switched off, or a window that grows taller would bring it back into view.
  _panel.SetActive(to == 0);
  ShowFringes(false);
}

void ScreenVerticalWipe::ShowFringes(bool shown) {
  for (SceneObject* fringe : _fringes) fringe->SetActive(shown);
}

}  // namespace perch
