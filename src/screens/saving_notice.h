#pragma once

#include "engine/scene/component.h"

namespace perch {

class CanvasGroup;
class LocalisedText;

// Tells the player, in their language, when the game cannot be saved, as on a full disk, and once
// more when it can again. What cannot be saved is lost when the game ends, so this is said in
// every scene, over everything, for a few seconds; a save that fails as the last one did says
// nothing new. Each drawing that cannot be kept is told, as a failed save is.
class SavingNotice : public Component {
public:
  static constexpr const char* FAILED_KEY = "Saving_Failed";
  static constexpr const char* WORKS_KEY = "Saving_Works";

  struct Settings {
    float fadeSeconds = 0.4f;
    float failedSeconds = 8;
    float worksSeconds = 4;
  };

  SavingNotice(Settings settings, CanvasGroup& group, LocalisedText& text);

  bool Showing() const { return _showing.Running(); }

private:
  void Awake() override;
  void Tell(bool works);
  Routine Show(bool works);

  Settings _settings;
  Ref<CanvasGroup> _group;
  Ref<LocalisedText> _text;
  Routine _showing;
};

}  // namespace perch
