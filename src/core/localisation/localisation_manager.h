#pragma once

#include <string>
#include <string_view>

#include "core/listeners.h"
#include "core/localisation/language.h"

namespace perch {

class Font;
struct LocalisedDialogue;

// Looks texts up in the localisation tables, knows each language's fonts, and tells its listeners
// when the language changes. The tables are read when they are first needed.
class LocalisationManager {
public:
  static constexpr const char* UI_SCRIPT_NAME = "UI";

  struct FontData {
    const Font* RegularFont = nullptr;
    const Font* BoldFont = nullptr;
  };

  // A line of dialogue: the key's own text, else its form for the player's gender, else its form
  // for the bird's, else the fallback. In Japanese the pronouns are filled in.
  static std::string GetLocalisedText(std::string_view key, std::string_view fallback);
  static std::string GetLocalisedText(std::string_view key, std::string_view fallback,
                                      Language language);
  static std::string GetLocalisedStringFromKnownKey(const LocalisedDialogue& table,
                                                    std::string_view key, std::string_view fallback,
                                                    Language language);
  static const char* GetSuffixForPlayerGender(Gender gender);
  static const char* GetSuffixForBirdGender(Gender gender);

  // An interface text in the current language; empty when there is none.
  static std::string GetLocalisedUIText(std::string_view key);
  static const LocalisedDialogue* GetUILookup();
  // Adds a table after the others, or replaces the one of that name.
  static void SetLookup(std::string_view name, LocalisedDialogue table);

  static FontData GetFonts(Language language);

  void SubscribeLanguageListener(ILanguageListener& listener) { _languageListeners.Add(listener); }
  void UnsubscribeLanguageListener(ILanguageListener& listener) {
    _languageListeners.Remove(listener);
  }
  void LanguageUpdated() { _languageListeners.Broadcast(&ILanguageListener::LanguageUpdated); }

private:
  ListenerList<ILanguageListener> _languageListeners;
};

}  // namespace perch
