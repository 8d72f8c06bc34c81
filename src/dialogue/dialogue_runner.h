#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/listeners.h"
#include "dialogue/example_variable_storage.h"
#include "engine/scene/component.h"
#include "speech/localisable_dialogue.h"

namespace mirl {
class Dialogue;
}

namespace perch {

class DialogueUIBehaviour;

// How the rest of the game talks. It compiles the scripts once, runs their nodes, and plays phrases
// and two-way questions through the same interface. BirdCore makes the only one, and it outlives
// the scenes.
class DialogueRunner : public Component, public IRestartListener {
public:
  // Why a conversation that was stopped on purpose is rejected. Any other reason is a failure.
  static constexpr const char* FORCE_QUIT = "Dialogue was Force Quit";
  // How long a node waits to hear whether a drawing was kept.
  static constexpr float SAVE_SECONDS = 2;

  explicit DialogueRunner(DialogueUIBehaviour& dialogueUI);
  ~DialogueRunner() override;

  void Init();

  // Cuts off whatever is being said, whose promise then stays pending.
  Promise<> StartDialogue(std::string node = "Start");
  Promise<> RunSomeBirdDialogue(LocalisableDialogue words, bool keepLastLine = false);
  // True when the player chooses the first answer.
  Promise<bool> RunDialogueOptions(const LocalisableDialogue& first,
                                   const LocalisableDialogue& second);
  void DispatchDialogueCommand(std::string_view command);

  // Stops every conversation, and resolves when the screen is clear.
  Promise<> ResetAndClear();
  void OnRestart() override { ResetAndClear(); }
  Promise<> FadeTextOut();
  // While it is set, a node takes no next step, and a line stays until it is cleared.
  void SetPauseAtLineEnd(bool pause);

  bool OptionsRunning() const;
  std::string CurrentNodeName() const;
  mirl::Dialogue& Dialogue() const { return *_dialogue; }
  ExampleVariableStorage& Variables() { return _variableStorage; }

  bool DialogueRunning = false;
  // Whether a node's last line lingers before it fades.
  bool WaitAfterNode = true;

private:
  Promise<> Begin();
  Routine Finish(Routine conversation, Promise<> promise);
  Routine RunNode(std::string node);
  Routine RunLineSet(LocalisableDialogue words, bool keepLastLine);
  Routine RunCommand(std::string command);
  void StopRoutines();
  Wait Unpaused();

  Ref<DialogueUIBehaviour> _dialogueUI;
  ExampleVariableStorage _variableStorage;
  std::unique_ptr<mirl::Dialogue> _dialogue;
  std::vector<Promise<>> _conversations;
};

}  // namespace perch
