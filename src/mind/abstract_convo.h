#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "screens/screen_position.h"
#include "speech/localisable_dialogue.h"

namespace perch {

class BirdDialogue;
class BirdMemory;
class DialogueRunner;
class GameViewManager;
struct Phrase;

// The base of everything that makes the bird talk: the steps from which conversations are written.
//
// No step rejects. One that is stopped on purpose, by a scene change or a reload, never resolves,
// so the flow that waits for it stays stopped. One whose node fails hands the scene back to the
// player and resolves, so the flow goes on.
class AbstractConvo : public Component {
public:
  // Only the main scene has a view manager.
  virtual void Initialise(DialogueRunner& runner, std::shared_ptr<BirdMemory> memory,
                          BirdDialogue* speech, GameViewManager* viewManager = nullptr);

  static const char* GetNodeTagForAge(int ageStage);

protected:
  Promise<> WaitFor(float seconds);
  Promise<> PlayDialogueNode(std::string node);
  Promise<> PlaySomeBirdWords(LocalisableDialogue words, bool keepLastLine = false);
  // Says the next variant of a phrase.
  Promise<> PlaySomeBirdWords(const Phrase& phrase);
  Promise<> PlaySomeDelayedBirdWords(Phrase phrase, float delay);
  // The next node that carries all of these tags.
  static std::string GetNextShuffledNode(const std::vector<std::string>& tags);

  Promise<> MoveScreenLeft();
  Promise<> MoveScreenMiddle();
  Promise<> MoveScreenRight();
  void ToggleLeftLocked(bool locked);
  void ToggleRightLocked(bool locked);
  // Resolves when the player has followed the arrow to that screen.
  Promise<> UnlockArrowsUntilReachedTargetScreen(ScreenPosition target, bool flyOff,
                                                 bool firstTime);
  // The bird says "follow me" and leads the way, unless the player is there already.
  Promise<> SwitchToTargetScreenIfNecessary(ScreenPosition target, bool firstTime = false);

  Ref<GameViewManager> _viewManager;
  Ref<BirdDialogue> _birdDialogue;
  Ref<DialogueRunner> _dialogueRunner;
  std::shared_ptr<BirdMemory> _memory;

  // Resolves as the step does. A step that is rejected leaves this pending, and the flow stops.
  Promise<> Hold(Promise<> step);

private:
  Promise<> Follow(Promise<> conversation);
};

}  // namespace perch
