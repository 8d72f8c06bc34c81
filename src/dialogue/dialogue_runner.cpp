/*
 * Plays the game's conversations as routines, one result at a time. StartDialogue and
 * RunSomeBirdDialogue get a promise from Begin and hand their routine to Finish, which settles it.
 * RunNode draws results from the mirl run and waits while the interface shows lines and options or
 * RunCommand carries out a command. The promises in _conversations let ResetAndClear reject talks
 * whose routines it has stopped. Init loads the scripts, so it has to run before a node is
 * started.
 */
#include "dialogue/dialogue_runner.h"

#include <utility>

#include "core/bird_core.h"
#include "core/save/settings_save_load.h"
#include "dialogue/command_processor.h"
#include "dialogue/dialogue_scene_display.h"
#include "dialogue/dialogue_scripts.h"
#include "engine/math/random.h"
#include "engine/time.h"
#include "mirl/dialogue.h"
#include "services/notifications.h"

namespace perch {

DialogueRunner::DialogueRunner(DialogueUIBehaviour& dialogueUI)
    : _dialogueUI(dialogueUI),
      _dialogue(std::make_unique<mirl::Dialogue>(
          _variableStorage, [](const std::string& text) { Log::Write(LogLevel::Info, text); },
          [](const std::string& text) { Log::Write(LogLevel::Error, text); })) {
  _dialogue->RandomBelow = [](int count) { return Random::Range(0, count); };
}

DialogueRunner::~DialogueRunner() = default;

void DialogueRunner::Init() {
  _variableStorage.ResetToDefaults();
  _dialogueUI->Init();
  for (const std::string& name : DialogueScripts::Names()) {
    Guarded([&] { _dialogue->LoadString(DialogueScripts::Text(name), name); });
  }
  BirdCore::Get().SubscribeRestartListener(*this);
}

// Stopping the routines also stops each Finish, so nothing would settle the old promises. The list
// is emptied before Begin, so a later ResetAndClear rejects the new talk but not the ones cut off
// here.
Promise<> DialogueRunner::StartDialogue(std::string node) {
  StopRoutines();
  _conversations.clear();
  const Promise<> promise = Begin();
  Finish(RunNode(std::move(node)), promise);
  return promise;
}

Promise<> DialogueRunner::RunSomeBirdDialogue(LocalisableDialogue words, bool keepLastLine) {
  const Promise<> promise = Begin();
  Finish(RunLineSet(std::move(words), keepLastLine), promise);
  return promise;
}

// It takes no part in Begin or Finish, so DialogueRunning stays as it was. The keys have the form
// that RunLineSet gives a phrase's first line: a Key of "yes" becomes "yes_0".
Promise<bool> DialogueRunner::RunDialogueOptions(const LocalisableDialogue& first,
                                                 const LocalisableDialogue& second) {
  const auto text = [](const LocalisableDialogue& answer) {
    return answer.Lines.empty() ? std::string() : answer.Lines.front();
  };
  const Promise<bool> answer;
  _dialogueUI->RunOptions(
      {{first.Key + "_0", second.Key + "_0"}, {text(first), text(second)}, {0, 1}},
      [answer](int index) { answer.Resolve(index == 0); });
  return answer;
}

Promise<> DialogueRunner::Begin() {
  DialogueRunning = true;
  std::erase_if(_conversations, [](const Promise<>& promise) { return !promise.Pending(); });
  return _conversations.emplace_back();
}

Routine DialogueRunner::Finish(Routine conversation, Promise<> promise) {
  const Promise<> outcome = conversation.Completion();
  const bool succeeded = co_await outcome.Succeeded();
  // The flag falls before the promise is settled, so that whoever hears of the end can start a new
  // talk without having its flag cleared afterwards.
  DialogueRunning = false;
  if (succeeded) {
    promise.Resolve();
  } else {
    Log::Error("Dialogue failed: {}", outcome.Reason());
    _dialogue->Stop();
    _dialogueUI->CancelOptions();
    _dialogueUI->ClearUI();
    promise.Reject(outcome.Reason());
  }
}

// The bird thanks the player only for a drawing that was kept. After one that was not, which the
// saving notice tells, the rest of the node passes unsaid and unasked, but its commands still put
// away the paper and bring the bird back to itself.
Routine DialogueRunner::RunNode(std::string node) {
  Log::Info("RUNNING FROM {}", node);
  const auto run = _dialogue->Run(node);
  bool saying = true;
  while (const auto result = run->Next()) {
    co_await Unpaused();
    const auto* given = std::get_if<mirl::CommandResult>(&*result);
    if (std::holds_alternative<mirl::NodeCompleteResult>(*result)) {
      co_await _dialogueUI->NodeComplete(WaitAfterNode);
    } else if (!saying) {
      if (const auto* set = std::get_if<mirl::OptionSetResult>(&*result)) {
        set->setSelectedOptionDelegate(0);
      } else if (given && !CommandProcessor::HeldSeconds(given->command)) {
        CommandProcessor::DispatchCommand(given->command);
      }
    } else if (given && CommandProcessor::IsSaveDrawingCommand(given->command)) {
      const Promise<> saved = CommandProcessor::SaveDrawing();
      // A save that has not ended by then is left to go on by itself, as it always was.
      co_await Until([saved, until = Time::Now() + SAVE_SECONDS] {
        return !saved.Pending() || Time::Now() >= until;
      });
      // Only a rejection within the two seconds silences the node. A save refused after 1 second
      // does, while one still pending after 2 counts as kept, even if it fails later.
      saying = !saved.IsRejected();
    } else if (const auto* said = std::get_if<mirl::LineResult>(&*result)) {
      const bool prompts = run->NextOperationIsOptionChoice() || run->NextOperationIsCommand();
      co_await _dialogueUI->RunLine(said->line, prompts ? LineEnd::Prompt : LineEnd::Fade);
    } else if (const auto* set = std::get_if<mirl::OptionSetResult>(&*result)) {
      mirl::Options options = set->options;
      for (size_t i = 0; i < options.options.size(); ++i) {
        // The key comes from the node and the option's step, so it is made before the choice moves
        // the run on. Options, keys and steps share one index.
        options.optionKeys[i] = mirl::LineKey(CurrentNodeName(), options.steps[i]);
      }
      co_await _dialogueUI->RunOptions(std::move(options), set->setSelectedOptionDelegate);
    } else if (given) {
      co_await RunCommand(given->command);
    }
  }
  Log::Info("<color=blue>Dialogue COMPLETE</color>");
}

Routine DialogueRunner::RunLineSet(LocalisableDialogue words, bool keepLastLine) {
  for (int i = 0; i < std::ssize(words.Lines); ++i) {
    const mirl::Line line{fmt::format("{}_{}", words.Key, i), words.Lines[i], i};
    // With Keep each line is left up, but the scene display's RunLine fades a visible line before
    // it plays the next, so only the last remains.
    co_await _dialogueUI->RunLine(line, keepLastLine ? LineEnd::Keep : LineEnd::Fade);
  }
}

Routine DialogueRunner::RunCommand(std::string command) {
  if (CommandProcessor::CosmeticCommand(command)) {
    // A line just before a command ends with Prompt, which skips the usual stay, so that time is
    // given here before a cosmetic command acts.
    co_await Seconds(DialogueSceneDisplay::TIME_LINES_VISIBLE);
  }
  if (CommandProcessor::DispatchCommand(command)) co_return;
  if (CommandProcessor::IsNotifAuthCommand(command)) {
    SettingsSaveLoad::SetAllowNotifications(co_await Notifications::HandleAuthorisation());
    co_return;
  }
  if (CommandProcessor::IsWaitClearCommand(command)) _dialogueUI->ClearUI();
  co_await CommandProcessor::DispatchHeldCommand(*this, std::move(command));
}

void DialogueRunner::DispatchDialogueCommand(std::string_view command) {
  CommandProcessor::DispatchCommand(command);
}

// The routines stop first, so none can show another line while the screen is cleared. The list is
// swapped for an empty one before the rejections, so a talk begun by a listener joins the new list
// and is not rejected with the old.
Promise<> DialogueRunner::ResetAndClear() {
  _dialogue->Stop();
  StopRoutines();
  DialogueRunning = false;
  _dialogueUI->CancelOptions();
  const Promise<> cleared = _dialogueUI->ClearUI();
  // Every talk that is cut off hears of it, also one beside which a line set ended and cleared the
  // flag: left pending, whoever waits for it would wait for ever. This comes last, so that whoever
  // hears of it finds the runner ready for something new.
  for (const Promise<>& promise : std::exchange(_conversations, {})) promise.Reject(FORCE_QUIT);
  return cleared;
}

void DialogueRunner::StopRoutines() {
  StopAllRoutines();
  _dialogueUI->StopAllRoutines();
}

Wait DialogueRunner::Unpaused() {
  return Until([this] { return !_dialogueUI->PauseAtLineEnd; });
}

Promise<> DialogueRunner::FadeTextOut() { return _dialogueUI->FadeTextOut(); }
void DialogueRunner::SetPauseAtLineEnd(bool pause) { _dialogueUI->PauseAtLineEnd = pause; }
bool DialogueRunner::OptionsRunning() const { return _dialogueUI->OptionsRunning(); }
std::string DialogueRunner::CurrentNodeName() const { return _dialogue->CurrentNode(); }

}  // namespace perch
