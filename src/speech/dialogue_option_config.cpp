/*
 * Looks up the layout for the current platform and the colours for rainbow text.
 */
#include "speech/dialogue_option_config.h"

namespace perch {

Platform DialogueOptionConfig::GetPlatform() const {
  return CustomLayoutConfig::Get().GetPlatform();
}

const OptionsInfo& DialogueOptionConfig::GetInfo() const {
  const auto found = std::ranges::find(optionInfos, GetPlatform(), &OptionsInfo::Platform);
  // The fallback needs at least one layout in the list.
  return found == optionInfos.end() ? optionInfos.front() : *found;
}

std::span<const Color> DialogueOptionConfig::GetBirdDialogueRainbow(bool dark, bool light) const {
  // Dark wins when both flags are set.
  return dark ? darkRainbow : light ? lightRainbow : rainbow;
}

}  // namespace perch
