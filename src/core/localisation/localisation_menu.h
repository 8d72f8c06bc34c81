#pragma once

#include "core/localisation/language.h"
#include "engine/scene/component.h"

namespace perch {

// The language chooser of the pause page. Every text changes as the player steps through the
// languages, but the choice is only stored when the page closes.
class LocalisationMenu : public Component {
public:
  LocalisationMenu(SceneObject& leftArrow, SceneObject& rightArrow)
      : _leftArrow(leftArrow), _rightArrow(rightArrow) {}

  void PressedLeft() { CycleLanguage(-1); }
  void PressedRight() { CycleLanguage(1); }

  bool LanguageChanged() const { return _changedLanguage != _currentLanguage; }
  // Also puts the waiting notifications into the new language.
  void SaveLanguage();

private:
  void Awake() override;
  void CycleLanguage(int step);
  void SetArrows();

  SceneObject& _leftArrow;
  SceneObject& _rightArrow;
  // As last stored, and as shown now.
  Language _currentLanguage = Language::English;
  Language _changedLanguage = Language::English;
};

}  // namespace perch
