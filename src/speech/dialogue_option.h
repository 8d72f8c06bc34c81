#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "speech/dialogue_option_config.h"

namespace perch {

class CanvasGroup;
class Font;
class TextEffectsPlayer;
class UiImage;

// One option button. Its object has a rectangle, a CanvasGroup and a PointerTarget, and below it
// an image and an animated label.
class DialogueOption : public Component {
public:
  void Init(const OptionsInfo& info);
  // Moves in along a layout slot. With an easy click, a press that began elsewhere chooses it too.
  void Set(std::string text, int index, bool easyClick);
  // Widens the button, up to this, for a text that would otherwise take two lines.
  void SetRoom(float width) { _room = width; }
  void SetFont(const Font* font);

  // The two ways out: as the one chosen, or as any other.
  void Select(std::function<void()> onComplete);
  void Hide(std::function<void()> onComplete = {});
  void SetActive(bool active);
  void KillTransitions();

  // Highlighting.
  void Select();
  void Deselect();

  bool Transitioning() const { return _transitioning; }
  void ToggleSelected(bool selected) { _selected = selected; }
  // Whether a tap would choose it now.
  bool Choosable() const { return _enabled && !_transitioning; }
  const std::string& Text() const { return _shownText; }

  Event<int> EventOptionSelected;  // With the layout slot.
  Event<int> EventOptionHovered;

private:
  void Bind();
  void FitToText();
  void MouseUp();
  Routine Appear();

  Ref<CanvasGroup> _fade;
  Ref<UiImage> _image;
  Ref<TextEffectsPlayer> _textFader;
  OptionsInfo _info;
  Routine _setSequence;
  std::string _shownText;
  float _width = 0;
  float _room = 0;
  int _index = 0;
  bool _transitioning = false;
  bool _enabled = false;
  bool _selected = false;
  bool _easyClick = false;
};

}  // namespace perch
