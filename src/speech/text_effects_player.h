#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/forward.h"
#include "engine/scene/component.h"
#include "speech/high_contrast_background.h"
#include "speech/text_effect.h"

namespace perch {

class Font;
class ITextEffect;
class TextLabel;
struct DialogueOptionConfig;

// Animates the TextLabel on its object: it turns a text's marks into effects, reveals it letter by
// letter (a bold label word by word) and lets it fade away again. For each text call SetText, then
// FadeIn, and later FadeOut.
class TextEffectsPlayer : public Component {
public:
  enum class State { None, FadingIn, FadedIn, FadingOut, Cancelled };

  static constexpr float CHINESE_SPEED_OFFSET = 3.87f;
  static constexpr float JAPANESE_SPEED_OFFSET = 2.76f;
  static constexpr float KOREAN_SPEED_OFFSET = 1.5f;
  static constexpr float FADE_TIME = 0.2f;
  static constexpr float FADE_TIME_FAST = 0.1f;
  static constexpr float TIME_BETWEEN_CHARACTERS = 0.025f;
  static constexpr float TIME_BETWEEN_CHARACTERS_FAST = 0.01f;
  static constexpr float TIME_BETWEEN_CHARACTERS_SLOW = 0.065f;
  static constexpr float TIME_BETWEEN_ELLIPSES = 0.2f;
  static constexpr float TIME_BETWEEN_WORDS_BOLD = 0.2f;
  static constexpr float TIME_BETWEEN_WORDS_BOLD_SLOW_SETTING = 0.4f;
  static constexpr float FADE_OUT_TIME = 0.15f;
  static constexpr float MAX_FADEOUT_DELAY = 0.2f;

  struct Settings {
    std::shared_ptr<const DialogueOptionConfig> config;  // For its rainbow colours.
    Ref<SceneObject> highContrastParent;  // Lies behind the label, and shares its parent's origin.
    SpritePtr backgroundSprite;
    bool sendWordEvents = false;
  };

  TextEffectsPlayer() = default;
  explicit TextEffectsPlayer(Settings settings) : _settings(std::move(settings)) {}

  // How many times longer a character of the current language takes than one of English.
  static float GetLanguageSpeedOffset();

  // Hides the text. It must come before the first reveal; texts and colours that come before it
  // wait for it.
  void Init(bool bold, bool canHaveBackground);
  TextLabel& Label() const;
  State GetState() const { return _state; }

  void SetFont(const Font* font);
  void SetHighContrastText(bool on);
  void ForceOldShakey(bool on) { _forceOldShakey = on; }
  // Takes the label's colour as the text colour, and the reverse.
  void UpdateColour();
  void UpdateTextColour();
  // A line that is on its way in or out keeps its colour, and the next one gets this.
  void SetTextColour(Color colour);
  void SetBackgroundColour(Color colour);

  void SetText(std::string text, bool rainbow = false, bool shouldShowDarkRainbow = false,
               bool shouldShowLightRainbow = false);
  // With no reveal, and without reading marks.
  void ReplaceText(std::string text);
  // That line, counted from 0, is the player's own and has another ink. SetText forgets it.
  void SetPlayersLine(std::optional<int> line) { _playersLine = line; }

  // These resolve when the last character has faded in.
  Promise<> FadeIn(TextSpeed speed);
  // Each line comes in evenly from its x to its y, in seconds from now. Lines beyond the last of
  // these share it.
  Promise<> FadeInOverLengths(std::vector<Vec2> lineTimes);
  // The reveal's promise stays pending, until FadeBackIn has shown the text after all.
  void CancelFadeIn(bool ignoreEvents);
  // After the label has moved: shows a finished text again, or restarts a cancelled reveal.
  void FadeBackIn();
  // Resolves when the text is gone, or has made way for the next.
  Promise<> FadeOut(bool slow = false);
  void ForceClear();

  void StopEffects();
  void SetShakeyEffectOnAll();

  Event<const std::string&, TextEffect, TextSpeed> EventWordStarted;
  Event<TextEffect, bool, bool> EventSentenceStarted;  // The effect, bold and rainbow.
  Event<> EventSentenceEnded;
  Event<> EventTextCancelled;
  Event<> EventLineBreak;

private:
  void LateUpdate() override;

  void OnceInitialised(std::function<void()> step);
  Routine RunWaitingSteps();
  // Tells whether the marks ask for a slow reveal.
  bool ApplyMarkup();
  void ApplyPendingColour();
  void InkPlayersLine();
  void StopAnimating();
  void Clear();
  void ShowBackground();
  Vec3 TextCentre() const;

  Promise<> BeginReveal(TextSpeed speed, std::vector<Vec2> lineTimes);
  void StartReveal(TextSpeed speed, std::vector<Vec2> lineTimes);
  Routine Reveal(TextSpeed speed, std::vector<Vec2> lineTimes);
  Routine Dissolve(bool slow);
  void FadeCharacter(size_t index, Color from, float alpha, float seconds, float delay);
  Color ColourOf(size_t character) const;

  Settings _settings;
  mutable Ref<TextLabel> _text;
  std::vector<ITextEffect*> _textEffects;
  std::vector<std::function<void()>> _waitingSteps;
  Routine _initialisationWait;
  std::optional<HighContrastBackground> _background;

  State _state = State::None;
  TextEffect _currentEffect = TextEffect::None;
  std::string _originalText;
  Promise<> _fadeInPromise = Promise<>::Resolved();
  Promise<> _fadeOutPromise = Promise<>::Resolved();

  Color _color{1};
  Color _backgroundColour = Rgb(HighContrastBackground::COLOUR);
  std::optional<Color> _pendingColor;
  std::optional<int> _playersLine;
  bool _rainbow = false;
  bool _shouldShowDarkRainbow = false;
  bool _shouldShowLightRainbow = false;
  bool _highContrastText = false;
  bool _bold = false;
  bool _initialised = false;
  bool _forceOldShakey = false;
};

}  // namespace perch
