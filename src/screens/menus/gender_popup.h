#pragma once

#include "core/localisation/language.h"
#include "screens/menus/generic_popup.h"

namespace perch {

// Asks for the player's gender or the bird's, which some languages cannot do without.
class GenderPopup : public GenericPopup {
public:
  using GenericPopup::GenericPopup;

  Promise<> SetPlayerGender() { return Ask(true, "PauseMenu_PlayerGender"); }
  Promise<> SetBirdGender() { return Ask(false, "PauseMenu_BirdGender"); }
  // One of the three buttons. The answer is stored at once.
  void Answer(Gender gender);

private:
  Promise<> Ask(bool playerGender, const char* messageKey);

  bool _playerGender = true;
};

}  // namespace perch
