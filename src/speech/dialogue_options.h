#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mirl {
struct Options;
}

namespace perch {

class DialogueAudio;
class DialogueOption;
class Font;
struct DialogueOptionConfig;

// Puts a set of options on the buttons and reports the player's choice. A say-nothing option has no
// button and answers by itself after a while; an automatic one is chosen at once. Every index here
// is an option's place in the whole set.
class DialogueOptions : public Component {
public:
  struct Settings {
    std::shared_ptr<const DialogueOptionConfig> config;
    float wideRoom = 0;     // How wide a button may grow when it has a row to itself.
    float restingEdge = 0;  // From the foot of this object's rectangle to the lowest row.
    float lowestEdge = 0;  // However far this object sinks, that row stays this high on the canvas.
  };

  // The buttons are the children of `tray`, in slot order. The audio may be null.
  DialogueOptions(Settings settings, SceneObject& tray, DialogueAudio* audio);

  static bool IsSayNothingOption(std::string_view text);

  void Init();
  void RunOptions(const mirl::Options& options);
  // Takes the buttons away once the script has taken the choice.
  void SelectOption(int index);
  void Clear();
  // Chooses as the player would. Nothing is chosen while the game is paused.
  void HandleOptionSelected(int option);

  bool RunningOptions() const { return _running; }
  bool Transitioning() const;
  const std::vector<DialogueOption*>& Buttons() const { return _options; }
  void SetFont(const Font* font);
  void PlayAppear();
  void PlaySelect();

  Event<int, bool> EventOptionSelected;  // The index, and whether the player said nothing.

private:
  void LateUpdate() override;
  Routine PutUp(std::vector<std::string> texts);
  void ShowButtons(const std::vector<std::string>& texts);
  Routine SayNothingAfter(float seconds, int index);
  void Stop();

  Settings _settings;
  Ref<SceneObject> _tray;
  Ref<DialogueAudio> _audio;
  std::vector<DialogueOption*> _options;
  std::vector<int> _shown;  // The option on each button.
  int _fullOptionsCount = 0;
  Vec2 _trayShift{0};
  bool _running = false;
  Routine _sayNothingTimer;
  Routine _optionsRoutine;
};

}  // namespace perch
