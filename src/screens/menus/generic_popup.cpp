/*
 * Runs a card's whole visit as one coroutine: slide in, wait for a button, slide out, hide.
 * ButtonPressed wakes it through _pressed.
 */
#include "screens/menus/generic_popup.h"

#include <utility>

#include "core/bird_core.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_tweens.h"

namespace perch {

Promise<> GenericPopup::Appear(std::string message) {
  _background.Object().SetActive(true);
  _message.SetText(std::move(message));
  Vec3 start = _card.LocalPosition();
  start.y = _settings.offscreenPos;
  _card.SetLocalPosition(start);
  co_await Slide(true);

  // The wait is on a local copy, since ButtonPressed empties the member.
  const Promise<> pressed = _pressed.emplace();
  co_await pressed;
  BirdCore::Haptics().Trigger(HapticKind::ImpactMedium);
  co_await Slide(false);
  _background.Object().SetActive(false);
}

void GenericPopup::ButtonPressed() {
  // Emptied before it resolves, so a second press finds nothing to do.
  if (const auto pressed = std::exchange(_pressed, std::nullopt)) pressed->Resolve();
}

void GenericPopup::SetFont(const Font* font) { _message.SetFont(font); }

Tween GenericPopup::Slide(bool in) {
  constexpr float SECONDS = 0.2f;
  // Runs beside the move for the same 0.2 seconds, so awaiting the move covers both.
  tween::Fade(*this, _background, in ? 1 : 0, SECONDS).SetEase(Ease::InOutQuad).SetUnscaled();
  return tween::LocalMoveY(*this, _card, in ? _settings.onscreenPos : _settings.offscreenPos,
                           SECONDS)
      .SetEase(Ease::InOutQuad)
      .SetUnscaled();
}

}  // namespace perch
