/*
 * Runs one answer button from its entrance to its exit. Init must come before Set, which reads the
 * layout and starts the entrance; until that has ended the button can be highlighted but not
 * chosen. The pointer events drive the highlight and, through MouseUp, raise the choice. The
 * button does not hide itself then, so whoever listens must call Select with a callback, or Hide.
 * Both of those fade it out and then run the callback.
 */
#include "speech/dialogue_option.h"

#include <utility>

#include "core/bird_core.h"
#include "core/haptics_manager.h"
#include "engine/ui/ui.h"
#include "speech/text_effects_player.h"

namespace perch {

void DialogueOption::Bind() {
  // Several methods call this, and a second pass would subscribe to the pointer events twice.
  if (_fade) return;
  _fade = Object().Get<CanvasGroup>();
  _image = Object().GetInChildren<UiImage>();
  _textFader = Object().GetInChildren<TextEffectsPlayer>();
  _width = Object().Get<UiRect>()->Size().x;
  _textFader->Init(false, false);
  _fade->Alpha = 0;

  PointerTarget& target = *Object().Get<PointerTarget>();
  target.EventPointerEnter.Subscribe(*this, [this](Vec2) { Select(); });
  target.EventPointerExit.Subscribe(*this, [this](Vec2) { Deselect(); });
  // Both events are subscribed and _easyClick is read when they fire, so each Set can switch
  // between them.
  target.EventPointerRelease.Subscribe(*this, [this](Vec2) {
    if (_easyClick) MouseUp();
  });
  target.EventPointerClick.Subscribe(*this, [this](Vec2) {
    if (!_easyClick) MouseUp();
  });
}

void DialogueOption::Init(const OptionsInfo& info) {
  Bind();
  _info = info;
}

void DialogueOption::SetFont(const Font* font) {
  Bind();
  _textFader->SetFont(font);
}

void DialogueOption::Set(std::string text, int index, bool easyClick) {
  _shownText = std::move(text);
  _index = index;
  _easyClick = easyClick;
  KillTransitions();
  _setSequence = Appear();
}

Routine DialogueOption::Appear() {
  _enabled = false;
  _transitioning = true;
  _image->Object().SetLocalScale(1);
  _fade->BlocksPointer = true;
  _fade->Alpha = 1;
  _textFader->SetText(_shownText);
  FitToText();
  _textFader->FadeIn(TextSpeed::Fast);

  Object().SetLocalPosition(_info.StartPositions[_index]).SetLocalScale(_info.Scale);
  tween::LocalMove(*this, Object(), _info.EndPositions[_index], _info.Speeds[_index])
      .SetDelay(_info.Delays[_index])
      .SetEase(_info.Easing);
  co_await Seconds(_info.Speeds[_index]);
  _transitioning = false;
  _enabled = true;
}

void DialogueOption::FitToText() {
  TextStyle oneLine = _textFader->Label().Style;
  oneLine.wrap = false;
  oneLine.minSize = 0;
  const float wanted = Typeset(_shownText, oneLine, {}).bounds.Width() +
                       1.5f * (oneLine.margins.left + oneLine.margins.right);
  // With a width of 300 and room of 500, a text that wants 420 gets 420 and one that wants 620
  // gets 500. A room below the width gives 300.
  Object().Get<UiRect>()->SetWidth(std::max(_width, std::min(wanted, _room)));
}

void DialogueOption::Select(std::function<void()> onComplete) {
  _fade->Alpha = 1;
  // Hide first kills the tweens this button owns, so the swell has to start after it.
  Hide(std::move(onComplete));
  // The chosen answer swells a little as it goes, so the eye can tell it from the others.
  tween::Scale(*this, Object(), _info.Scale * _info.SelectedScale, 0.2f);
}

void DialogueOption::Hide(std::function<void()> onComplete) {
  _transitioning = true;
  _enabled = false;
  KillTransitions();
  _textFader->StopEffects();
  _fade->BlocksPointer = false;
  tween::Fade(*this, *_fade, 0, 0.2f).SetEase(Ease::InOutQuad).OnComplete([this, onComplete] {
    _textFader->FadeOut();
    _transitioning = false;
    if (onComplete) onComplete();
  });
}

void DialogueOption::SetActive(bool active) {
  Bind();
  _fade->SetTouchable(active);
  if (!active) Hide();
}

void DialogueOption::KillTransitions() {
  _setSequence.Stop();
  tween::KillOwnedBy(*this);
}

void DialogueOption::Select() {
  // Repeated enters give one tick and one event while the flag stays set.
  if (std::exchange(_selected, true)) return;
  tween::Kill(_image->Object());
  tween::Scale(*this, _image->Object(), _info.SelectedScale, 0.05f).SetEase(Ease::OutQuad);
  BirdCore::Haptics().Trigger(HapticKind::SelectionChange);
  EventOptionHovered.Raise(_index);
}

void DialogueOption::Deselect() {
  if (!std::exchange(_selected, false)) return;
  tween::Kill(_image->Object());
  tween::Scale(*this, _image->Object(), 1, 0.1f).SetEase(Ease::InQuad);
}

void DialogueOption::MouseUp() {
  if (Choosable() && _selected) EventOptionSelected.Raise(_index);
}

}  // namespace perch
