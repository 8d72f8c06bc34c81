#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

class CanvasGroup;
class Font;
class TextLabel;

// A card with a message that slides up over the paused game, and goes when a button is pressed.
class GenericPopup : public Component {
public:
  struct Settings {
    // The card's local y.
    float offscreenPos = -1900;
    float onscreenPos = 0;
  };

  // The card is a child of the background, which is only active while the popup shows.
  GenericPopup(Settings settings, CanvasGroup& background, SceneObject& card, TextLabel& message)
      : _settings(settings), _background(background), _card(card), _message(message) {}

  // Resolves once the card has gone again.
  Promise<> Appear(std::string message);
  // Ignored while the card moves.
  void ButtonPressed();
  void SetFont(const Font* font);

private:
  Tween Slide(bool in);

  Settings _settings;
  CanvasGroup& _background;
  SceneObject& _card;
  TextLabel& _message;
  // Set while the card rests and waits.
  std::optional<Promise<>> _pressed;
};

}  // namespace perch
