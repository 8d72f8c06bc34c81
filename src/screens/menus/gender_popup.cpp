/*
 * Puts one question at a time, about the player or the bird, on the generic popup. Ask notes whose
 * gender is meant and fills the captions; Answer uses that note to pick where the choice is
 * stored, then lets the card go.
 */
#include "screens/menus/gender_popup.h"

#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "engine/ui/text_label.h"
#include "speech/dialogue_config.h"

namespace perch {

void GenderPopup::AddChoice(TextLabel& caption, std::string key, Gender gender) {
  // Keeps the label's address, so the label must outlive the popup.
  _choices.push_back({&caption, std::move(key), gender});
}

Promise<> GenderPopup::Ask(bool playerGender, const char* messageKey) {
  _playerGender = playerGender;
  const Language language = BirdCore::Language();
  const auto fonts = LocalisationManager::GetFonts(language);
  SetFont(fonts.RegularFont);
  for (const Choice& choice : _choices) {
    choice.caption->SetFont(fonts.BoldFont);
    choice.caption->SetText(CaptionOf(choice, language));
  }
  return Appear(LocalisationManager::GetLocalisedText(messageKey, ""));
}

// Japanese asks each for its word for "I", and the bird writes its own in katakana.
std::string GenderPopup::CaptionOf(const Choice& choice, Language language) const {
  if (!_playerGender && language == Language::Japanese) {
    return DialogueConfig::GetJapaneseBirdPronoun(choice.gender);
  }
  return LocalisationManager::GetLocalisedUIText(choice.key);
}

void GenderPopup::Answer(Gender gender) {
  if (_playerGender) {
    SaveLoad::SetPlayerGender(gender);
  } else {
    SaveLoad::SetBirdGender(gender);
  }
  // Comes after the storing, so whoever waits on Ask finds the gender set.
  ButtonPressed();
}

}  // namespace perch
