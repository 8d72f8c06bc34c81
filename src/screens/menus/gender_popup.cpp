#include "screens/menus/gender_popup.h"

#include "core/bird_core.h"
#include "core/save/save_load.h"

namespace perch {

Promise<> GenderPopup::Ask(bool playerGender, const char* messageKey) {
  _playerGender = playerGender;
  SetFont(LocalisationManager::GetFonts(BirdCore::Language()).RegularFont);
  return Appear(LocalisationManager::GetLocalisedText(messageKey, ""));
}

void GenderPopup::Answer(Gender gender) {
  if (_playerGender) {
    SaveLoad::SetPlayerGender(gender);
  } else {
    SaveLoad::SetBirdGender(gender);
  }
  ButtonPressed();
}

}  // namespace perch
