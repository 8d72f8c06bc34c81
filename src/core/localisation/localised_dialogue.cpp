#include "core/localisation/localised_dialogue.h"

#include "core/localisation/localisation_tools.h"
#include "engine/log.h"

namespace perch {

std::optional<std::string> LocalisedDialogue::GetLocalisedString(std::string_view key,
                                                                 Language language) const {
  if (const auto entry = LocalisedStrings.find(key); entry != LocalisedStrings.end()) {
    for (Language wanted : {language, Language::English}) {
      const auto text = entry->second.find(LocalisationTools::GetLanguageCodeForLanguage(wanted));
      if (text != entry->second.end()) return text->second;
    }
  }
  Log::Warning("Localisation key {} has no English text", key);
  return std::nullopt;
}

void LocalisedDialogue::SetLocalisedString(const std::string& key, std::string text,
                                           Language language) {
  // A key that the tables lack has no English text to fall back on, so it is not made here.
  const auto entry = LocalisedStrings.find(key);
  if (entry == LocalisedStrings.end()) return;
  entry->second[LocalisationTools::GetLanguageCodeForLanguage(language)] = std::move(text);
}

}  // namespace perch
