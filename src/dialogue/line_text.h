#pragma once

#include <string>
#include <string_view>

namespace perch {

// Makes the text that the player sees out of the text that a script or a phrase holds.
class LineText {
public:
  // Translated, with the source's effect if the translation has none, and with its keys filled in.
  static std::string PrepareLine(std::string_view key, std::string_view source);
  // Translated and filled in. An option with a marker is never shown, and stays as it is.
  static std::string GetLocalisedOptionText(std::string_view key, std::string_view source);

  static std::string KeepEffectMark(std::string_view source, std::string localised);
  // Puts the saved answer in the place of each "[key]", and the hours until midnight in the place
  // of "[hoursLeft]". A Korean particle after a name's key, "[name아]", takes the form that fits
  // the name. Other words lose their brackets. What is put in is never read as markup.
  static std::string ReplaceKeys(std::string_view text);
};

}  // namespace perch
