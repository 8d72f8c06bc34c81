#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/localisation/language.h"

namespace perch {

// A localisation table: for each key, its text by language code.
struct LocalisedDialogue {
  using Texts = std::map<std::string, std::string, std::less<>>;

  std::map<std::string, Texts, std::less<>> LocalisedStrings;

  bool HasKey(std::string_view key) const { return LocalisedStrings.contains(key); }
  // English when the language has no text of its own; nothing, and a warning, when that is missing
  // too.
  std::optional<std::string> GetLocalisedString(std::string_view key, Language language) const;
  void SetLocalisedString(const std::string& key, std::string text, Language language);
};

}  // namespace perch
