#pragma once

#include <string>
#include <vector>

#include "core/localisation/language.h"
#include "screens/menus/generic_popup.h"

namespace perch {

// Asks for the player's gender or the bird's, which some languages cannot do without.
class GenderPopup : public GenericPopup {
public:
  using GenericPopup::GenericPopup;

  Promise<> SetPlayerGender() { return Ask(true, "PauseMenu_PlayerGender"); }
  Promise<> SetBirdGender() { return Ask(false, "PauseMenu_BirdGender"); }
  // The caption of a button, which shows the interface text of its key.
  void AddChoice(TextLabel& caption, std::string key, Gender gender);
  // One of the three buttons. The answer is stored at once.
  void Answer(Gender gender);

private:
  struct Choice {
    TextLabel* caption;
    std::string key;
    Gender gender;
  };

  Promise<> Ask(bool playerGender, const char* messageKey);
  std::string CaptionOf(const Choice& choice, Language language) const;

  bool _playerGender = true;
  std::vector<Choice> _choices;
};

}  // namespace perch
