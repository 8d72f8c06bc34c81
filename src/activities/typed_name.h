#pragma once

#include <optional>
#include <string>

#include "core/localisation/localisation_manager.h"

namespace perch {

// A name that the player once typed, ready for a sign or a cover, with the language that it was
// typed in.
struct TypedName {
  // Empty when nothing has been typed under that key.
  static std::optional<TypedName> Load(const std::string& key);

  LocalisationManager::FontData Fonts() const { return LocalisationManager::GetFonts(Language); }

  std::string Text;  // Never read as markup.
  perch::Language Language;
};

}  // namespace perch
