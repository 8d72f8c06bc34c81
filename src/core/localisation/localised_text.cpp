/*
 * Refreshes the label at the start, on a new key and at each broadcast of a language change, all
 * through LanguageUpdated. The object must have a TextLabel by then.
 */
#include "core/localisation/localised_text.h"

#include "core/bird_core.h"
#include "engine/ui/text_label.h"

namespace perch {

void LocalisedText::Start() {
  BirdCore::Get().GetLocalisationManager().SubscribeLanguageListener(*this);
  LanguageUpdated();
}

void LocalisedText::SetKey(std::string key) {
  _key = std::move(key);
  LanguageUpdated();
}

void LocalisedText::LanguageUpdated() {
  TextLabel& label = *Object().Get<TextLabel>();
  const auto fonts = LocalisationManager::GetFonts(BirdCore::Language());
  label.SetFont(_bold ? fonts.BoldFont : fonts.RegularFont);
  label.SetText(LocalisationManager::GetLocalisedUIText(_key));
  // Raised last, so subscribers find the new font and text already set.
  EventTextUpdated.Raise(label);
}

}  // namespace perch
