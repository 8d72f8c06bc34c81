#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/listeners.h"
#include "engine/scene/component.h"
#include "speech/text_effect.h"

namespace perch {

class BirdTalking;
class Font;
class SpeechEffects;
class TextEffectsPlayer;

// The bird's speech view. It puts each line on the regular or the bold label, and as the line is
// revealed, has the beak, the voice and the face follow it.
class BirdDialogue : public Component, public ISettingsListener {
public:
  BirdDialogue(TextEffectsPlayer& regular, TextEffectsPlayer& bold);

  // Each scene's bird introduces itself here. Until one has, what the beak and the face are to do
  // waits for it.
  void Init(BirdTalking* birdTalking, SpeechEffects* speechEffects);
  void SettingsUpdated() override;

  // These resolve when the text is fully shown.
  Promise<> PlayLine(std::string line, bool poem = false);
  // Each line comes in from its x to its y, in seconds from now.
  Promise<> PlayTextOfLength(std::string fullText, std::vector<Vec2> lineLengths);
  // That line of the next text, counted from 0, is shown as the player's own.
  void MarkPlayersLine(int line) { _playersLine = line; }
  Promise<> FadeLineOut();
  // Drops whatever line is waiting or being revealed, and fades the text out.
  Promise<> ClearUI();
  void ForceClearImmediate();
  void ReplaceText(std::string text);
  void SetShakeyEffectOnAll();

  void SetFonts(const Font* regular, const Font* bold);
  void SetOldAgeShakeyText(bool old);
  void SetTextColour(Color colour, bool shouldShowDarkRainbow, bool shouldShowLightRainbow,
                     Color backgroundColour);
  void SetTonesMuted(bool muted);
  void SetPauseWordSounds(bool pauseSounds) { _pauseWordSounds = pauseSounds; }
  void SetNoWordMouth(bool noWordMouth);
  void ToggleBirdInverted(bool inverted);
  void ShockExpression(float duration);
  void HandleLineBreak();

  // Each label's object has a TextLabel, a TextEffectsPlayer and a CanvasGroup.
  SceneObject& GetBirdText() const;
  SceneObject& GetBoldText() const;
  bool Visible() const { return _visible; }

  // While this is off, as it is during a camera pan, a new line waits.
  bool CanFade = true;
  // A text as it is read on the screen, when its reveal begins.
  Event<const std::string&> EventLineShown;

private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // A thing for the beak or the face to do, once there is a bird to do it.
  struct Step {
    std::function<void()> Run;
    bool Word = false;    // Each word cuts off the one before, so only the latest waits.
    bool Cancel = false;  // Ends the text, and with it what was left waiting of it.
  };

  Routine Show(std::string line, bool poem, std::vector<Vec2> lineTimes, Promise<> shown);
  void EndTimedReveal();
  bool Initialised() const;
  bool CanReact() const;
  void OnceInitialised(Step step);
  Routine RunWaitingSteps();
  void HandleWordStarted(const std::string& word, TextEffect effect, TextSpeed speed);
  void HandleSentenceStarted(TextEffect effect, bool bold, bool rainbow);
  void HandleSentenceEnded();
  void HandleTextCancelled();
  Routine RelaxFace();

  Ref<TextEffectsPlayer> _textRegular;
  Ref<TextEffectsPlayer> _textBold;
  Ref<TextEffectsPlayer> _activeText;
  Ref<BirdTalking> _beakTalker;
  Ref<SpeechEffects> _speechEffects;
  Routine _effectsStopRoutine;
  std::vector<Step> _waitingSteps;
  Routine _initialisationWait;
  std::optional<bool> _pendingInverted;
  bool _shouldShowDarkRainbow = false;
  bool _shouldShowLightRainbow = false;
  bool _visible = false;
  bool _pauseWordSounds = false;
  std::optional<int> _playersLine;
  bool _timedReveal = false;
  bool _slowText = false;
};

}  // namespace perch
