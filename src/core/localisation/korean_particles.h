#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace perch {

// Korean writes some particles in two forms, one for a word that ends in a final consonant and one
// for a word that ends in a vowel. A translation puts the particle inside the brackets of a typed
// name, "[name아]" or "[birdname은]", in either form, and the form that fits the name is chosen
// when the line is shown.
struct KoreanParticles {
  // The keys of the typed names that a particle may follow.
  static constexpr std::string_view NAMES[] = {"name", "birdname"};

  struct Mark {
    std::string_view key;
    std::string_view particle;
  };
  // The name's key and the particle, when the text between the brackets is a name's key and one.
  static std::optional<Mark> Read(std::string_view bracketed);
  // The particle as it follows the name. A name that does not end in a Hangul syllable cannot be
  // read by its last sound, so it is called by itself, and takes the other particles in the form
  // that shows both.
  static std::string After(std::string_view name, std::string_view particle);
};

}  // namespace perch
