/*
 * Builds the text from the engine's typed keys and redraws the label with it. Update applies a
 * frame's keys, raises OnChange if the text differs, and ends editing on Return. StopEditing
 * settles the text and raises OnDoneEditing; it relies on StopEdit, which only leaves the editing
 * state. Typed and assigned text goes through Clean, where _longer picks the limit.
 */
#include "speech/input_text_field.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/rich_text.h"
#include "engine/text/unicode.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"

namespace perch {

InputTextField::InputTextField(Settings settings, TextLabel& label)
    : _settings(settings), _text(label) {}

void InputTextField::Init(int max, int maxLong, std::string defaultText) {
  _max = max;
  _maxLong = maxLong;
  _defaultText = std::move(defaultText);
  StopEdit();
  SetString(_defaultText);
}

void InputTextField::StartEditing(bool numbers, bool longer) {
  if (_editing) return;
  // Other fields finish with their events raised. This one is not editing yet, so the call on
  // itself does nothing.
  for (InputTextField* field : FindAll<InputTextField>()) field->StopEditing();
  _longer = longer;
  _editing = true;
  _cursorFlashCurrent = 0;
  SetString("");
  ReopenKeyboard(numbers, longer);
}

void InputTextField::ReopenKeyboard(bool numbers, bool longer) {
  Input::StartTextEntry(
      {.Field = _text->Box().ScreenRect(),
       .Kind = numbers ? TextEntry::Keyboard::NumberPad : TextEntry::Keyboard::Default,
       .Limit = longer ? _maxLong : _max});
}

void InputTextField::StopEditing() {
  if (!_editing) return;
  // Editing ends before the event below, so a listener can start this field again.
  StopEdit();
  const bool blank = _keyboardText.empty() || _keyboardText.starts_with(' ');
  SetString(blank ? _defaultText : unicode::Trim(_keyboardText));
  OnDoneEditing.Raise(*this);
}

void InputTextField::StopEdit() {
  // Without this check, a field that is not editing would end the text entry of the one that is.
  if (!std::exchange(_editing, false)) return;
  Input::StopTextEntry();
  _composition.clear();
  if (_text) RefreshTextContent();
}

void InputTextField::SetString(std::string value) {
  _keyboardText = Clean(std::move(value));
  RefreshTextContent();
}

void InputTextField::SetFont(const Font* font) { _text->SetFont(font); }

void InputTextField::Update() {
  // While the game is paused, the keys are not meant for the bird.
  if (!_editing || Time::Scale() == 0) return;
  std::string text = _keyboardText;
  bool finished = false;
  for (const Typed& typed : Input::Typing()) {
    finished = typed.EditKey == Key::Return;
    // Keys typed after Return in the same frame are dropped.
    if (finished) break;
    // Cleaned key by key, so with a limit of 3, "abcd" and then Backspace leaves "ab".
    text = typed.EditKey == Key::Backspace ? unicode::DropLast(text) : Clean(text + typed.Text);
  }

  const bool changed = std::exchange(_keyboardText, text) != text;
  const bool composed = std::exchange(_composition, Input::Composition()) != Input::Composition();
  _cursorFlashCurrent = changed || composed ? 0 : _cursorFlashCurrent + Time::Delta();
  // At 0.6 the cursor is lit for 0.6 seconds and dark for the next 0.6.
  _cursorFlashCurrent = Repeat(_cursorFlashCurrent, 2 * _settings.cursorFlashTime);
  RefreshTextContent();
  if (changed) OnChange.Raise(*this);
  if (finished) StopEditing();
}

std::string InputTextField::Clean(std::string text) const {
  // Unsigned, because the bytes of a multi-byte UTF-8 character could be negative as plain char
  // and would be erased as control characters.
  std::erase_if(text, [](unsigned char c) {
    return c < ' ' || FORBIDDEN_CHARACTERS.find(char(c)) != std::string_view::npos;
  });
  return unicode::Truncate(text, _longer ? _maxLong : _max);
}

void InputTextField::RefreshTextContent() {
  // The cursor keeps its place while it is dark, or the centred text would twitch as it blinks.
  _text->SetText(RichText::Literal(_keyboardText + _composition) + "|");
  const std::span<CharacterQuad> quads = _text->Quads();
  // Counts characters and not bytes, to match the quads.
  const size_t typed = unicode::Decode(_keyboardText).size();
  for (size_t i = 0; i < quads.size(); ++i) {
    quads[i].Colour = i < typed ? _text->GetColor() : _settings.cursorColour;
  }
  // The last quad is the bar appended above, which is there even when the text is empty.
  if (!_editing || _cursorFlashCurrent >= _settings.cursorFlashTime) quads.back().Colour.a = 0;
}

}  // namespace perch
