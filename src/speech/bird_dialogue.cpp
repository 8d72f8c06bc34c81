// The lines on the screen. What the bird does with them is in bird_dialogue_reactions.cpp.

#include "speech/bird_dialogue.h"

#include <utility>

#include "core/bird_core.h"
#include "core/save/settings_save_load.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text_label.h"
#include "speech/speech_effects.h"
#include "speech/speech_markup.h"
#include "speech/text_effects_player.h"

namespace perch {

BirdDialogue::BirdDialogue(TextEffectsPlayer& regular, TextEffectsPlayer& bold)
    : _textRegular(regular), _textBold(bold) {}

void BirdDialogue::Awake() {
  _textRegular->Init(false, true);
  _textBold->Init(true, true);
  // Called directly, so that the contrast and pace are set before any change of settings is
  // announced.
  SettingsUpdated();
}

// Both labels are listened to, since the markup of a line decides which of them plays it. Each
// subscription made here has its counterpart in OnDisable, and the two must be changed together.
void BirdDialogue::OnEnable() {
  for (TextEffectsPlayer* label : {_textRegular.Get(), _textBold.Get()}) {
    label->EventWordStarted.Subscribe(*this, &BirdDialogue::HandleWordStarted);
    label->EventSentenceStarted.Subscribe(*this, &BirdDialogue::HandleSentenceStarted);
    label->EventSentenceEnded.Subscribe(*this, &BirdDialogue::HandleSentenceEnded);
    label->EventTextCancelled.Subscribe(*this, &BirdDialogue::HandleTextCancelled);
  }
  BirdCore::Get().SubscribeSettingsListener(*this);
}

void BirdDialogue::OnDisable() {
  for (TextEffectsPlayer* label : {_textRegular.Get(), _textBold.Get()}) {
    label->EventWordStarted.Unsubscribe(*this);
    label->EventSentenceStarted.Unsubscribe(*this);
    label->EventSentenceEnded.Unsubscribe(*this);
    label->EventTextCancelled.Unsubscribe(*this);
  }
  BirdCore::Get().UnsubscribeSettingsListener(*this);
}

void BirdDialogue::SettingsUpdated() {
  // Read only when a reveal or a fade begins, so a change in the middle of a line leaves the
  // reveal already running at its old pace.
  _slowText = SettingsSaveLoad::GetSlowText();
  _textRegular->SetHighContrastText(SettingsSaveLoad::GetHighContrastText());
  _textBold->SetHighContrastText(SettingsSaveLoad::GetHighContrastText());
}

// Returns while the line may still be waiting for CanFade. Show resolves its copy of the promise
// when the reveal ends, not when the line has faded out again.
Promise<> BirdDialogue::PlayLine(std::string line, bool poem) {
  const Promise<> shown;
  Show(std::move(line), poem, {}, shown);
  return shown;
}

// An empty list of lengths makes this the same as PlayLine with poem set, because Show picks the
// timed reveal by whether there are any lengths.
Promise<> BirdDialogue::PlayTextOfLength(std::string fullText, std::vector<Vec2> lineLengths) {
  const Promise<> shown;
  Show(std::move(fullText), true, std::move(lineLengths), shown);
  return shown;
}

Routine BirdDialogue::Show(std::string line, bool poem, std::vector<Vec2> lineTimes,
                           Promise<> shown) {
  _visible = true;
  while (!CanFade) co_await EndOfFrame();

  const LineMarkup markup = LineMarkup::Read(line);
  _activeText = markup.Bold ? _textBold : _textRegular;
  // The labels share one place, so a line left on the other would be written over.
  if (const auto& other = markup.Bold ? _textRegular : _textBold; !other->Label().Text().empty()) {
    other->FadeOut();
  }
  // A timed line is given no rainbow, even where its markup asks for one.
  _activeText->SetText(markup.Text, markup.Rainbow && lineTimes.empty(), _shouldShowDarkRainbow,
                       _shouldShowLightRainbow);
  // The exchange leaves _playersLine empty, so it goes with this line alone and is not repeated
  // with the next.
  _activeText->SetPlayersLine(std::exchange(_playersLine, {}));
  Promise<> revealed;
  if (!lineTimes.empty()) {
    // The cancel that opens every reveal must not be taken for the end of this one.
    _activeText->CancelFadeIn(false);
    _pauseWordSounds = true;
    revealed = _activeText->FadeInOverLengths(std::move(lineTimes));
    // EndTimedReveal does nothing while this is false. Raising it only after the reveal has begun
    // means that a call to it during the opening cannot lift the pause just set.
    _timedReveal = true;
  } else {
    // A poem keeps its own pace whether or not slow text is on.
    revealed = _activeText->FadeIn(poem        ? TextSpeed::Poem
                                   : _slowText ? TextSpeed::Slow
                                               : TextSpeed::Normal);
  }
  // Raised as the reveal starts, with the label's text stripped to plain words, so listeners need
  // not wait for the last letter.
  EventLineShown.Raise(RichText::Plain(_activeText->Label().Text()));
  revealed.Then(*this, [this, shown] {
    // Goes before the promise is resolved. A caller that answered by starting another timed line
    // could otherwise have the pause of that new line lifted.
    EndTimedReveal();
    shown.Resolve();
  });
}

void BirdDialogue::EndTimedReveal() {
  // Lifts the pause only if a timed reveal set it, so a second call, or one after an ordinary
  // line, leaves _pauseWordSounds as it was.
  if (std::exchange(_timedReveal, false)) _pauseWordSounds = false;
}

Promise<> BirdDialogue::FadeLineOut() {
  _visible = false;
  // What of the line still waits for a bird goes with it, or a bird that came later would act it.
  _waitingSteps.clear();
  if (_activeText) co_await _activeText->FadeOut(_slowText);
  if (_speechEffects) _speechEffects->StopShocked();
}

Promise<> BirdDialogue::ClearUI() {
  // Comes first, so that a Show still waiting for CanFade does not put its line up after the
  // clearing.
  StopAllRoutines();
  _waitingSteps.clear();
  if (!_activeText) return Promise<>::Resolved();
  _activeText->CancelFadeIn(false);
  // Passes false whatever the slow text setting, unlike FadeLineOut.
  return _activeText->FadeOut(false);
}

void BirdDialogue::ForceClearImmediate() {
  EndTimedReveal();
  _textRegular->ForceClear();
  _textBold->ForceClear();
}

void BirdDialogue::ReplaceText(std::string text) {
  // Until a first line has been shown no label is in use, and the new text is dropped.
  if (!_activeText) return;
  // The effects and the reveal belong to the old text, so both are ended before the new text goes
  // in.
  _activeText->StopEffects();
  _activeText->CancelFadeIn(false);
  _activeText->UpdateColour();
  _activeText->UpdateTextColour();
  _activeText->ReplaceText(std::move(text));
}

void BirdDialogue::SetShakeyEffectOnAll() {
  if (_activeText) _activeText->SetShakeyEffectOnAll();
}

void BirdDialogue::SetFonts(const Font* regular, const Font* bold) {
  _textRegular->SetFont(regular);
  _textBold->SetFont(bold);
}

void BirdDialogue::SetOldAgeShakeyText(bool old) {
  _textRegular->ForceOldShakey(old);
  _textBold->ForceOldShakey(old);
}

void BirdDialogue::SetTextColour(Color colour, bool shouldShowDarkRainbow,
                                 bool shouldShowLightRainbow, Color backgroundColour) {
  // Kept for Show, which passes them on with the next line, while the colours below reach both
  // labels at once, as either may have that line.
  _shouldShowDarkRainbow = shouldShowDarkRainbow;
  _shouldShowLightRainbow = shouldShowLightRainbow;
  for (TextEffectsPlayer* label : {_textRegular.Get(), _textBold.Get()}) {
    label->SetTextColour(colour);
    label->SetBackgroundColour(backgroundColour);
  }
}

SceneObject& BirdDialogue::GetBirdText() const { return _textRegular->Object(); }

SceneObject& BirdDialogue::GetBoldText() const { return _textBold->Object(); }

}  // namespace perch
