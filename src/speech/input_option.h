#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace perch {

class Button;
class CanvasGroup;
class Font;
class InputTextField;
struct DialogueOptionConfig;

// The typing box. It rises for one typed answer, and stays until that is not blank.
class InputOption : public Component {
public:
  // `box` is on the object that rises, and `done` does what Return does.
  InputOption(std::shared_ptr<const DialogueOptionConfig> config, InputTextField& field,
              CanvasGroup& box, Button& done);

  void Init();
  // The command is an option's text, such as "{type:name}".
  void StartInputOption(std::string_view commandText, bool longer);
  // Ends editing from outside, with whatever has been typed.
  void DoneEditing();
  // Puts the box away without an answer.
  void CancelOption();
  void ReopenInput();
  void SetFont(const Font* font);

  bool Editing() const { return _editing; }
  const std::string& InputKey() const { return _inputKey; }

  // Each gives this box, the key and the text. The text is as typed: pass it through
  // RichText::Literal before putting it in a line.
  using InputEvent = Event<InputOption&, const std::string&, const std::string&>;
  InputEvent EventInputDoneImmediate;  // With no key or text, before the answer is looked at.
  InputEvent EventInputComplete;
  InputEvent EventInputChanged;

private:
  void Awake() override;
  void Update() override;
  void HandleEditingComplete();
  void Slide(bool in);

  std::shared_ptr<const DialogueOptionConfig> _config;
  Ref<InputTextField> _inputTextField;
  Ref<CanvasGroup> _box;
  Ref<Button> _done;
  std::string _inputKey;
  bool _editing = false;
  bool _numbers = false;
  bool _long = false;
};

}  // namespace perch
