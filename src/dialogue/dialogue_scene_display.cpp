#include "dialogue/dialogue_scene_display.h"

#include <utility>

#include "core/bird_core.h"
#include "core/localisation/localisation_manager.h"
#include "core/save/save_load.h"
#include "core/util/text_utils.h"
#include "dialogue/line_text.h"
#include "engine/ui/ui.h"
#include "speech/bird_dialogue.h"
#include "speech/dialogue_config.h"
#include "speech/dialogue_options.h"
#include "speech/input_option.h"

namespace perch {
namespace {

constexpr float CLEAR_SECONDS = 0.1f;

bool IsTypedAnswer(const mirl::Options& set) {
  return set.options.size() == 1 &&
         (TextUtils::Contains(set.options[0], DialogueConfig::TYPING_COMMAND) ||
          TextUtils::Contains(set.options[0], DialogueConfig::TYPING_NUM_COMMAND));
}

}  // namespace

DialogueSceneDisplay::DialogueSceneDisplay(BirdDialogue& speech, DialogueOptions& options,
                                           InputOption& input, CanvasGroup& allCanvas)
    : _birdDialogue(speech),
      _dialogueOptions(options),
      _inputOption(input),
      _allCanvas(allCanvas) {}

void DialogueSceneDisplay::Init() {
  _dialogueOptions->Init();
  _inputOption->Init();
  _dialogueOptions->Clear();
  BirdCore::Get().GetLocalisationManager().SubscribeLanguageListener(*this);
  LanguageUpdated();

  _dialogueOptions->EventOptionSelected.Subscribe(
      *this, &DialogueSceneDisplay::EventDialogueOptionSelected);
  _inputOption->EventInputDoneImmediate.Subscribe(
      *this, [this](auto&&...) { _dialogueOptions->PlaySelect(); });
  _inputOption->EventInputComplete.Subscribe(*this, &DialogueSceneDisplay::SaveTypedAnswer);
}

void DialogueSceneDisplay::LanguageUpdated() {
  const auto fonts = LocalisationManager::GetFonts(BirdCore::Language());
  _birdDialogue->SetFonts(fonts.RegularFont, fonts.BoldFont);
  _dialogueOptions->SetFont(fonts.RegularFont);
  _inputOption->SetFont(fonts.RegularFont);
}

Routine DialogueSceneDisplay::RunLine(mirl::Line line, LineEnd end) {
  const std::string text = LineText::PrepareLine(line.key, line.text);
  if (TextUtils::Trim(text).empty()) co_return;

  ShowCanvas();
  _speakingLine = true;
  if (_birdDialogue->Visible()) co_await _birdDialogue->FadeLineOut();
  EventLineShown.Raise(line.key, text);
  co_await _birdDialogue->PlayLine(text, false);
  _speakingLine = false;
  // The speech view is still in the middle of ending its line.
  co_await NextFrame();
  if (end == LineEnd::Prompt) co_return;

  co_await Seconds(TIME_LINES_VISIBLE);
  const Promise<> faded = end == LineEnd::Fade ? FadeTextOut() : Promise<>::Resolved();
  co_await UnscaledSeconds(TIME_BETWEEN_LINES);
  co_await Until([&] { return !faded.Pending() && !PauseAtLineEnd; });
}

Routine DialogueSceneDisplay::RunOptions(mirl::Options set, mirl::OptionChooser chooser) {
  ShowCanvas();
  const Promise<int> answer = _choice = {};
  const bool typed = IsTypedAnswer(set);
  if (typed) {
    _inputOption->StartInputOption(TextUtils::Trim(set.options[0]), false);
    _dialogueOptions->PlayAppear();
  } else {
    for (size_t i = 0; i < set.options.size(); ++i) {
      set.options[i] = LineText::GetLocalisedOptionText(set.optionKeys[i], set.options[i]);
    }
    _dialogueOptions->RunOptions(set);
  }

  const int choice = co_await answer;
  BirdCore::Haptics().Trigger(HapticKind::ImpactMedium);
  // The buttons or the box finish with this answer before anything else is asked of them.
  co_await NextFrame();
  if (!typed) _dialogueOptions->SelectOption(choice);
  chooser(choice);
}

void DialogueSceneDisplay::EventDialogueOptionSelected(int index, bool sayNothing) {
  _setOptionRoutine.Stop();
  _setOptionRoutine = SetOption(_choice, index, sayNothing);
}

// A choice that the player makes while silence waits for the line replaces it.
Routine DialogueSceneDisplay::SetOption(Promise<int> choice, int index, bool waitForEndOfLine) {
  if (!choice.Pending()) co_return;
  while (waitForEndOfLine && _speakingLine) {
    Log::Info("waiting for line to complete...");
    co_await NextFrame();
  }
  choice.Resolve(index);
}

void DialogueSceneDisplay::SaveTypedAnswer(InputOption&, std::string_view key,
                                           std::string_view text) {
  SaveLoad::SaveNewKey(TextUtils::Trim(key), TextUtils::Trim(text));
  EventDialogueOptionSelected(0, false);
}

Routine DialogueSceneDisplay::NodeComplete(bool waitAtTheEnd) {
  if (waitAtTheEnd) co_await Seconds(TIME_BETWEEN_LINES);
  const Promise<> faded = FadeTextOut();
  // This always takes a step, so nodes that only lead to each other cannot freeze the game.
  co_await NextFrame();
  co_await faded;
}

bool DialogueSceneDisplay::OptionsRunning() const { return _dialogueOptions->RunningOptions(); }

void DialogueSceneDisplay::CancelOptions() {
  _choice = {};
  _speakingLine = false;
  _dialogueOptions->Clear();
  _setOptionRoutine.Stop();
}

Promise<> DialogueSceneDisplay::FadeTextOut() { return _birdDialogue->FadeLineOut(); }

Promise<> DialogueSceneDisplay::ClearUI() {
  _dialogueOptions->Clear();
  _inputOption->CancelOption();
  // A clear that comes during another takes over its fade, and settles what waits for it too.
  const Promise<> overtaken = std::exchange(_cleared, Promise<>());
  _cleared.Forward(overtaken);
  tween::Kill(*_allCanvas);
  // Not a coroutine: the fade is often killed, and one that waited for it would be kept for ever.
  tween::Fade(*this, *_allCanvas, 0, CLEAR_SECONDS)
      .SetEase(Ease::InOutQuad)
      .SetUnscaled()
      .Completion()
      .Then(*this, [this] { return _birdDialogue->ClearUI(); })
      .Forward(_cleared);
  return _cleared;
}

void DialogueSceneDisplay::ShowCanvas() {
  // A line that comes during a clear ends it, and what waits for the clear goes on.
  _cleared.Resolve();
  tween::Kill(*_allCanvas);
  _allCanvas->Alpha = 1;
}

}  // namespace perch
