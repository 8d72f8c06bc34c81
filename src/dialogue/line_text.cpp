/*
 * Turns source text into what the player reads: it is trimmed, translated by key, and has its
 * bracketed keys replaced by ValueOf. Spoken lines also get back an effect mark that the
 * translation lacks. Options with a marker skip all but the trimming.
 */
#include "dialogue/line_text.h"

#include <algorithm>
#include <vector>

#include "core/localisation/korean_particles.h"
#include "core/localisation/localisation_manager.h"
#include "core/save/save_load.h"
#include "core/util/text_utils.h"
#include "dialogue/mirl_custom_commands.h"
#include "engine/platform/clock.h"
#include "engine/text/rich_text.h"

namespace perch {
namespace {

// A saved key comes first, so an answer saved as "hoursLeft" would hide the clock.
std::string ValueOf(const std::string& key) {
  if (SaveLoad::HasKey(key)) return RichText::Literal(SaveLoad::GetKey(key));
  // Hour 21 gives 3, and hour 0 gives 24.
  if (key == "hoursLeft") return std::to_string(24 - Clock::Now().Hour());
  const auto mark = KoreanParticles::Read(key);
  if (mark && SaveLoad::HasKey(std::string(mark->key))) {
    const std::string name = SaveLoad::GetKey(std::string(mark->key));
    return RichText::Literal(name) + KoreanParticles::After(name, mark->particle);
  }
  return key;
}

}  // namespace

std::string LineText::PrepareLine(std::string_view key, std::string_view source) {
  source = TextUtils::Trim(source);
  return ReplaceKeys(KeepEffectMark(source, LocalisationManager::GetLocalisedText(key, source)));
}

std::string LineText::GetLocalisedOptionText(std::string_view key, std::string_view source) {
  source = TextUtils::Trim(source);
  const std::string lower = TextUtils::ToLower(source);
  if (TextUtils::Contains(lower, MirlCustomCommands::SAY_NOTHING) ||
      TextUtils::Contains(lower, MirlCustomCommands::AUTO)) {
    return std::string(source);
  }
  return ReplaceKeys(LocalisationManager::GetLocalisedText(key, source));
}

// "{Hello/shake}" with the translation "Bonjour" gives "{Bonjour/shake}". A translation with any
// "{" is taken to have its own markup.
std::string LineText::KeepEffectMark(std::string_view source, std::string localised) {
  const size_t mark = source.rfind('/');
  const bool wrapped = source.starts_with('{') && source.ends_with('}') && mark != source.npos;
  if (!wrapped || TextUtils::Contains(localised, "{")) return localised;
  return ('{' + localised).append(source.substr(mark));
}

// Inner keys are filled first: in "[a[b]]" an unsaved "b" gives "b", and then "ab" is looked up.
// An opening bracket that is never closed stays in the text.
std::string LineText::ReplaceKeys(std::string_view text) {
  const size_t lastOpening = text.rfind('[');
  std::string filled;
  std::vector<size_t> openings;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ']' && !openings.empty()) {
      const size_t opening = openings.back();
      openings.pop_back();
      filled.replace(opening, filled.npos, ValueOf(filled.substr(opening + 1)));
      continue;
    }
    // A stray closing bracket ahead of a key is dropped.
    if (text[i] == ']' && lastOpening != text.npos && i < lastOpening) continue;
    if (text[i] == '[') openings.push_back(filled.size());
    filled += text[i];
  }
  return filled;
}

}  // namespace perch
