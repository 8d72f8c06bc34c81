// The text, its colours, its effects and its backing. Revealing and fading are in text_reveal.cpp.

#include "speech/text_effects_player.h"

#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_label.h"
#include "speech/dialogue_option_config.h"
#include "speech/floaty_effect.h"
#include "speech/shaker_effect.h"
#include "speech/speech_markup.h"
#include "speech/wavey_effect.h"

namespace perch {
namespace {

// The player's line, among pale words and among dark ones.
const Color PLAYERS_GOLD = Rgb(0xffc860);
const Color PLAYERS_RED = Rgb(0xb0401f);

}  // namespace

// Looked up on first use, so it also works before Init. The object must have a TextLabel.
TextLabel& TextEffectsPlayer::Label() const {
  if (!_text) _text = Object().Get<TextLabel>();
  return *_text;
}

// On a first call UpdateColour only queues its step, behind those already waiting. The alpha of 0
// set here does not spoil the colour it reads later, as that is stored with alpha 1. A repeated
// call keeps the background it has.
void TextEffectsPlayer::Init(bool bold, bool canHaveBackground) {
  _bold = bold;
  UpdateColour();
  Label().SetAlpha(0);
  _currentEffect = TextEffect::None;
  _textEffects = {&EffectOn<WaveyEffect>(Object()), &EffectOn<ShakerEffect>(Object()),
                  &EffectOn<FloatyEffect>(Object())};
  for (ITextEffect* effect : _textEffects) effect->Init(Label());
  if (canHaveBackground && !_background && _settings.highContrastParent) {
    _background.emplace().Init(*_settings.highContrastParent, _settings.backgroundSprite, bold);
    _background->SetColour(_backgroundColour);
  }
  _initialised = true;
}

// Runs the step now, or keeps it in call order for one shared routine. A step may run after its
// caller has returned, so it must own what it captures.
void TextEffectsPlayer::OnceInitialised(std::function<void()> step) {
  if (_initialised) return step();
  _waitingSteps.push_back(std::move(step));
  if (!_initialisationWait.Running()) _initialisationWait = RunWaitingSteps();
}

Routine TextEffectsPlayer::RunWaitingSteps() {
  while (!_initialised) co_await EndOfFrame();
  // The list is moved out first, because a step can reach StopAnimating, which clears
  // _waitingSteps.
  for (const auto& step : std::exchange(_waitingSteps, {})) step();
}

void TextEffectsPlayer::SetFont(const Font* font) { Label().SetFont(font); }

void TextEffectsPlayer::SetHighContrastText(bool on) {
  // The new value is stored even when there is no background yet, so one made later by Init still
  // obeys it.
  if (std::exchange(_highContrastText, on) == on || !_background) return;
  if (!on) _background->ClearBackgroundLines();
  if (_state == State::FadingIn || _state == State::FadedIn) ShowBackground();
}

void TextEffectsPlayer::UpdateColour() {
  OnceInitialised([this] { _color = WithAlpha(Label().GetColor(), 1); });
}

// _color is held at full alpha, so this also makes the label opaque.
void TextEffectsPlayer::UpdateTextColour() {
  OnceInitialised([this] { Label().SetColor(_color); });
}

void TextEffectsPlayer::SetTextColour(Color colour) {
  OnceInitialised([this, colour] {
    _pendingColor = colour;
    // The colour stays in _pendingColor until SetText or FadeBackIn applies it.
    if (_fadeInPromise.Pending() || _fadeOutPromise.Pending()) return;
    ApplyPendingColour();
    UpdateTextColour();
  });
}

void TextEffectsPlayer::SetBackgroundColour(Color colour) {
  _backgroundColour = colour;
  // The card must go on suiting the text, so it waits with a colour that is waiting.
  if (_background && !_pendingColor) _background->SetColour(colour);
}

void TextEffectsPlayer::ApplyPendingColour() {
  if (!_pendingColor) return;
  // The pending colour is emptied here, before SetBackgroundColour below, which leaves the card
  // alone while one is waiting. The label keeps its own alpha, so a hidden text stays hidden.
  Label().SetColor(WithAlpha(*std::exchange(_pendingColor, {}), Label().GetColor().a));
  UpdateColour();
  SetBackgroundColour(_backgroundColour);
}

// The player's line comes before the rainbow, and its ink depends on how much green the text
// colour has. Rainbow colours repeat by character index: with 7 colours, character 9 gets colour
// 2.
Color TextEffectsPlayer::ColourOf(size_t character) const {
  if (_playersLine && Label().Block().characters[character].line == *_playersLine) {
    return _color.g > 0.5f ? PLAYERS_GOLD : PLAYERS_RED;
  }
  if (!_rainbow || !_settings.config) return _color;
  const auto colours =
      _settings.config->GetBirdDialogueRainbow(_shouldShowDarkRainbow, _shouldShowLightRainbow);
  return colours.empty() ? _color : colours[character % colours.size()];
}

void TextEffectsPlayer::SetText(std::string text, bool rainbow, bool shouldShowDarkRainbow,
                                bool shouldShowLightRainbow) {
  OnceInitialised([=, this, text = std::move(text)] {
    // A fade that went on would take the new text with it.
    if (_fadeOutPromise.Pending()) ForceClear();
    ApplyPendingColour();
    Label().SetText(text);
    _playersLine.reset();
    _rainbow = rainbow;
    _shouldShowDarkRainbow = shouldShowDarkRainbow;
    _shouldShowLightRainbow = shouldShowLightRainbow;
  });
}

void TextEffectsPlayer::ReplaceText(std::string text) {
  OnceInitialised([this, text = std::move(text)] {
    Label().SetText(text);
    InkPlayersLine();
  });
}

// Colours every character, not just the player's line, since the others need their usual colour
// too.
void TextEffectsPlayer::InkPlayersLine() {
  if (!_playersLine) return;
  const std::span<CharacterQuad> quads = Label().Quads();
  for (size_t i = 0; i < quads.size(); ++i) quads[i].Colour = ColourOf(i);
}

// Replaces the label's text with one that has no marks, so a second run cannot find them again.
// That is why BeginReveal keeps the original. Each effect receives only the ranges of its own
// kind, and the list may be empty.
bool TextEffectsPlayer::ApplyMarkup() {
  EffectMarkup markup = EffectMarkup::Read(Label().Text(), _forceOldShakey);
  Label().SetText(std::move(markup.Text));
  _currentEffect = markup.Effect;
  EffectOn<ShakerEffect>(Object()).SetOld(markup.Old);
  for (ITextEffect* effect : _textEffects) {
    std::vector<TextEffectInfo> own = markup.Ranges;
    std::erase_if(own, [&](const auto& range) { return range.effect != effect->GetEffect(); });
    effect->BeginEffects(std::move(own));
  }
  return markup.Slow;
}

// Shakes the whole text only while ForceOldShakey is on; otherwise it follows whatever marks the
// label still holds.
void TextEffectsPlayer::SetShakeyEffectOnAll() {
  ApplyMarkup();
  InkPlayersLine();
}

void TextEffectsPlayer::StopEffects() {
  for (ITextEffect* effect : _textEffects) effect->StopEffects();
}

// Stops a reveal or a dissolve together with its character fades, and drops steps still waiting
// for Init.
void TextEffectsPlayer::StopAnimating() {
  StopEffects();
  tween::KillOwnedBy(*this);
  StopAllRoutines();
  _waitingSteps.clear();
}

// The state is left as it was: a reveal that is cut off so stays to be cancelled or shown again.
void TextEffectsPlayer::ForceClear() {
  StopAnimating();
  if (_background) _background->ClearBackgroundLines();
  Clear();
}

void TextEffectsPlayer::Clear() {
  Label().SetText("");
  // The member is replaced by a resolved promise before the old one resolves, so code that was
  // waiting can start a new text without finding a fade-out pending.
  std::exchange(_fadeOutPromise, Promise<>::Resolved()).Resolve();
}

Vec3 TextEffectsPlayer::TextCentre() const {
  return Object().LocalPosition() + Vec3(Label().TextBounds().Centre(), 0);
}

void TextEffectsPlayer::ShowBackground() {
  if (!_background || !_highContrastText || Label().Text().empty()) return;
  _background->SetBackgroundLine(TextCentre(), Label().TextBounds().Size());
}

// Keeps the card on a label that moves, and fades it with the label's CanvasGroup if there is one.
void TextEffectsPlayer::LateUpdate() {
  if (!_background || !_background->Showing() || Label().Text().empty()) return;
  const auto* fader = Object().Get<CanvasGroup>();
  _background->Follow(TextCentre(), Label().TextBounds().Size(), fader ? fader->Alpha : 1);
}

}  // namespace perch
