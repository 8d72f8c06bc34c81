/*
 * Takes one question from its command to a typed answer. StartInputOption works out the key and
 * the keyboard, starts the field and slides the box in; Return, the done button and DoneEditing
 * all lead to HandleEditingComplete. That either restarts a blank field or slides the box out and
 * raises the answer. _editing marks the open question and not the field's state, so it stays true
 * while a blank answer is tried again.
 */
#include "speech/input_option.h"

#include "core/save/save_load.h"
#include "core/util/text_utils.h"
#include "engine/input/input.h"
#include "engine/text/unicode.h"
#include "engine/ui/ui.h"
#include "speech/dialogue_config.h"
#include "speech/dialogue_option_config.h"
#include "speech/input_text_field.h"

namespace perch {

InputOption::InputOption(std::shared_ptr<const DialogueOptionConfig> config, InputTextField& field,
                         CanvasGroup& box, Button& done)
    : _config(std::move(config)), _inputTextField(field), _box(box), _done(done) {}

void InputOption::Awake() {
  _inputTextField->OnDoneEditing.Subscribe(*this, [this](auto&) { HandleEditingComplete(); });
  _inputTextField->OnChange.Subscribe(*this, [this](InputTextField& field) {
    EventInputChanged.Raise(*this, _inputKey, field.String());
  });
  _done->EventClick.Subscribe(*this, [this] { _inputTextField->StopEditing(); });
  Init();
}

void InputOption::Init() {
  _inputTextField->Init(SaveLoad::TYPED_LENGTH, SaveLoad::TYPED_LONG_LENGTH, "");
  CancelOption();
}

void InputOption::StartInputOption(std::string_view commandText, bool longer) {
  _inputKey = commandText;
  std::erase_if(_inputKey, [](char c) { return c == '{' || c == '}'; });
  _numbers = TextUtils::Contains(_inputKey, DialogueConfig::TYPING_NUM_COMMAND);
  _inputKey = TextUtils::Replace(
      _inputKey, _numbers ? DialogueConfig::TYPING_NUM_COMMAND : DialogueConfig::TYPING_COMMAND,
      "");
  _long = longer;
  _editing = true;
  // StartEditing does nothing on a field that is already editing, so it is stopped first, by the
  // call that raises no event.
  _inputTextField->StopEdit();
  _inputTextField->StartEditing(_numbers, longer);
  Slide(true);
}

void InputOption::DoneEditing() {
  // StopEdit does not raise OnDoneEditing, so the handler is called directly below.
  _inputTextField->StopEdit();
  HandleEditingComplete();
}

void InputOption::HandleEditingComplete() {
  if (!_editing) return;
  EventInputDoneImmediate.Raise(*this, "", "");
  const std::string text = _inputTextField->String();
  // The field has already left editing by now, so it can start again, emptied, while the box stays
  // up.
  if (unicode::Trim(text).empty()) return _inputTextField->StartEditing(_numbers, _long);
  // Whoever hears of the answer may ask the next question at once.
  _editing = false;
  Slide(false);
  // The key is copied because a listener may start the next question, which overwrites _inputKey
  // during the event.
  EventInputComplete.Raise(*this, std::string(_inputKey), text);
}

void InputOption::CancelOption() {
  _editing = false;
  _inputTextField->StopEdit();
  // A slide still under way would carry the box off from the place set below.
  tween::KillOwnedBy(*this);
  _box->Alpha = 0;
  _box->SetTouchable(false);
  _box->Object().SetLocalPosition(_config->GetInputInfo().StartPositions.front());
}

void InputOption::ReopenInput() {
  if (_editing) _inputTextField->ReopenKeyboard(_numbers, _long);
}

void InputOption::SetFont(const Font* font) { _inputTextField->SetFont(font); }

void InputOption::Update() {
  if (!_editing) return;
  if (!Input::TextEntryActive() && !Input::Touches().empty()) ReopenInput();
  // The tick lights up once there is something to answer with.
  auto& face = *_done->Face()->Get<UiImage>();
  const float wanted = _inputTextField->String().empty() ? 0.3f : 1;
  // From 0.3 to 1 at 6 a second takes about 0.12 seconds.
  face.SetAlpha(MoveTowards(face.GetColor().a, wanted, 6 * Time::Delta()));
}

void InputOption::Slide(bool in) {
  const OptionsInfo& info = _config->GetInputInfo();
  const float seconds = info.Speeds.front();
  tween::KillOwnedBy(*this);
  _box->SetTouchable(in);
  // On the way in, the box is opaque after a third of the move. On the way out, the fade lasts as
  // long as the move.
  tween::Fade(*this, *_box, in ? 1 : 0, in ? seconds / 3 : seconds).SetEase(Ease::InQuad);
  tween::LocalMove(*this, _box->Object(), (in ? info.EndPositions : info.StartPositions).front(),
                   seconds)
      .SetEase(in ? info.Easing : Ease::InBack)
      .OnComplete([this] { ReopenInput(); });  // The input method's window follows the field.
}

}  // namespace perch
