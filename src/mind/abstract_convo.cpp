/*
 * Turns dialogue, bird words and screen moves into steps that a conversation can await. What the
 * runner plays comes back through Follow, which lets the flow go on after a failure, while the
 * wait for the arrows goes through Hold, which does not. Initialise must come before any step that
 * speaks or moves the screen, since those use what it stored without checking it.
 */
#include "mind/abstract_convo.h"

#include "core/save/save_load.h"
#include "dialogue/command_processor.h"
#include "dialogue/dialogue_runner.h"
#include "dialogue/dialogue_scripts.h"
#include "screens/game_view_manager.h"
#include "speech/bird_dialogue.h"
#include "speech/bird_words.h"
#include "speech/dialogue_config.h"

namespace perch {

void AbstractConvo::Initialise(DialogueRunner& runner, std::shared_ptr<BirdMemory> memory,
                               BirdDialogue* speech, GameViewManager* viewManager) {
  _dialogueRunner = runner;
  _memory = std::move(memory);
  _birdDialogue = speech;
  _viewManager = viewManager;
}

const char* AbstractConvo::GetNodeTagForAge(int ageStage) {
  switch (ageStage) {
    case 1: return DialogueConfig::AGE_1_TAG;
    case 2: return DialogueConfig::AGE_2_TAG;
    case 3: return DialogueConfig::AGE_3_TAG;
    // Every stage other than 1 to 3 ends up here, 0 included.
    default: return DialogueConfig::AGE_4_TAG;
  }
}

Promise<> AbstractConvo::WaitFor(float seconds) { co_await Seconds(seconds); }

Promise<> AbstractConvo::Follow(Promise<> conversation) {
  // Awaiting Succeeded instead of the conversation turns a rejection into false, so its reason can
  // be looked at below.
  if (co_await conversation.Succeeded()) co_return;
  // Nothing can resolve this new promise, so the coroutine stays here and ReleaseScene is not
  // reached after a forced quit.
  if (conversation.Reason() == DialogueRunner::FORCE_QUIT) co_await Promise<>();
  CommandProcessor::ReleaseScene();
}

Promise<> AbstractConvo::Hold(Promise<> step) {
  // The copy in the callback shares its state with the one returned, so resolving it there wakes
  // the flow that waits.
  const Promise<> held;
  // The rejection goes on to the report of those that nothing handled.
  step.Then(*this, [held] { held.Resolve(); });
  return held;
}

Promise<> AbstractConvo::PlayDialogueNode(std::string node) {
  return Follow(_dialogueRunner->StartDialogue(std::move(node)));
}

Promise<> AbstractConvo::PlaySomeBirdWords(LocalisableDialogue words, bool keepLastLine) {
  return Follow(_dialogueRunner->RunSomeBirdDialogue(std::move(words), keepLastLine));
}

Promise<> AbstractConvo::PlaySomeBirdWords(const Phrase& phrase) {
  return PlaySomeBirdWords(phrase(*_memory));
}

// The phrase is taken by value because the coroutine needs it after the delay, when a caller's
// reference could be gone. Its words are chosen only then, from the memory as it is by that time.
Promise<> AbstractConvo::PlaySomeDelayedBirdWords(Phrase phrase, float delay) {
  co_await Seconds(delay);
  co_await PlaySomeBirdWords(phrase);
}

std::string AbstractConvo::GetNextShuffledNode(const std::vector<std::string>& tags) {
  return SaveLoad::GetNextShuffledDialogueNode(DialogueScripts::Text(DialogueScripts::TALKS), tags);
}

Promise<> AbstractConvo::MoveScreenLeft() { return _viewManager->Move(ScreenPosition::Left); }
Promise<> AbstractConvo::MoveScreenMiddle() { return _viewManager->Move(ScreenPosition::Default); }
Promise<> AbstractConvo::MoveScreenRight() { return _viewManager->Move(ScreenPosition::Right); }
void AbstractConvo::ToggleLeftLocked(bool locked) { _viewManager->ToggleLeftLocked(locked, false); }
void AbstractConvo::ToggleRightLocked(bool locked) {
  _viewManager->ToggleRightLocked(locked, false);
}

Promise<> AbstractConvo::UnlockArrowsUntilReachedTargetScreen(ScreenPosition target, bool flyOff,
                                                              bool firstTime) {
  // A quick player's pan cuts the flight short, which is fine.
  if (flyOff) _viewManager->FlyToTargetScreen(target).Succeeded();
  co_await Hold(_viewManager->UnlockArrowsUntilReachedTargetScreen(target, firstTime));
}

Promise<> AbstractConvo::SwitchToTargetScreenIfNecessary(ScreenPosition target, bool firstTime) {
  if (_viewManager->CurrentScreenPos() == target) co_return;
  co_await PlaySomeBirdWords(BirdWords::LinkFollowMe);
  // Reached even if the invitation failed to play, since Follow resolves in that case, so the
  // player still gets the arrows.
  co_await UnlockArrowsUntilReachedTargetScreen(target, true, firstTime);
}

}  // namespace perch
