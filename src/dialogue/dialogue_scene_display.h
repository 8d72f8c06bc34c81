#pragma once

#include "core/listeners.h"
#include "dialogue/dialogue_ui_behaviour.h"

namespace perch {

class BirdDialogue;
class CanvasGroup;
class DialogueOptions;
class InputOption;

// The game's dialogue interface. It puts each line on the speech view and times its stay, and puts
// each set of options on the buttons or, for a typed answer, in the typing box.
class DialogueSceneDisplay : public DialogueUIBehaviour, public ILanguageListener {
public:
  static constexpr float TIME_LINES_VISIBLE = 1.5f;
  static constexpr float TIME_BETWEEN_LINES = 0.5f;

  DialogueSceneDisplay(BirdDialogue& speech, DialogueOptions& options, InputOption& input,
                       CanvasGroup& allCanvas);

  void Init() override;
  Routine RunLine(mirl::Line line, LineEnd end) override;
  Routine RunOptions(mirl::Options options, mirl::OptionChooser chooser) override;
  Routine NodeComplete(bool waitAtTheEnd) override;
  bool OptionsRunning() const override;
  void CancelOptions() override;
  Promise<> FadeTextOut() override;
  Promise<> ClearUI() override;
  void LanguageUpdated() override;

  // Undoes ClearUI's fade, for whoever puts text on the speech view directly.
  void ShowCanvas();

  // Raised with the key and the finished text of each line, as it goes to the speech view.
  Event<const std::string&, const std::string&> EventLineShown;

private:
  // A say-nothing choice waits for the line being revealed.
  void EventDialogueOptionSelected(int index, bool sayNothing);
  Routine SetOption(Promise<int> choice, int index, bool waitForEndOfLine);
  void SaveTypedAnswer(InputOption&, std::string_view key, std::string_view text);

  Ref<BirdDialogue> _birdDialogue;
  Ref<DialogueOptions> _dialogueOptions;
  Ref<InputOption> _inputOption;
  Ref<CanvasGroup> _allCanvas;
  // Each set of options has its own, so a late answer can never reach a later set.
  Promise<int> _choice;
  Routine _setOptionRoutine;
  // The promise of the latest clear.
  Promise<> _cleared = Promise<>::Resolved();
  bool _speakingLine = false;
};

}  // namespace perch
