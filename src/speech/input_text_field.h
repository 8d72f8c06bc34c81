#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace perch {

class Font;
class TextLabel;

// One line of typing on a label, with a blinking cursor. What an input method is still composing
// shows after the text, in the cursor's colour. At most one field edits at a time.
class InputTextField : public Component {
public:
  // These mean something in a script, or in the save store.
  static constexpr std::string_view FORBIDDEN_CHARACTERS = "[]\n|{}/():'\"";

  struct Settings {
    Color cursorColour{1};
    float cursorFlashTime = 0.6f;
  };

  InputTextField(Settings settings, TextLabel& label);

  void Init(int max, int maxLong, std::string defaultText);
  void StartEditing(bool numbers, bool longer);
  // Asks for the number pad or the ordinary keyboard, and tells it the length limit in force.
  void ReopenKeyboard(bool numbers, bool longer);
  // Ends editing as Return does.
  void StopEditing();
  // Ends editing with no other effect.
  void StopEdit();

  bool Editing() const { return _editing; }
  const std::string& String() const { return _keyboardText; }
  void SetString(std::string value);
  void SetFont(const Font* font);

  Event<InputTextField&> OnChange;
  Event<InputTextField&> OnDoneEditing;

private:
  void Update() override;
  void OnDisable() override { StopEdit(); }
  std::string Clean(std::string text) const;
  void RefreshTextContent();

  Settings _settings;
  Ref<TextLabel> _text;
  std::string _keyboardText;
  std::string _defaultText;
  std::string _composition;
  float _cursorFlashCurrent = 0;
  int _max = 0;
  int _maxLong = 0;
  bool _longer = false;
  bool _editing = false;
};

}  // namespace perch
