#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "screens/custom_layout_config.h"

namespace perch {

// How the option buttons come in on one platform. The lists have an entry for each slot: one for
// each of the three buttons, and a fourth for a lone option on a wide screen.
struct OptionsInfo {
  static constexpr int LONE_SLOT = 3;

  perch::Platform Platform = Platform::Phone;
  std::vector<Vec3> StartPositions;
  std::vector<Vec3> EndPositions;
  std::vector<float> Delays;
  std::vector<float> Speeds;  // Seconds that the move takes.
  Ease Easing = Ease::OutBack;
  float Scale = 1;
  float SelectedScale = 1.06f;
};

// The layouts of the option buttons and the typing box, and the colours of rainbow text.
struct DialogueOptionConfig {
  Platform GetPlatform() const;
  // The current platform's layout, or else the first.
  const OptionsInfo& GetInfo() const;
  const OptionsInfo& GetInputInfo() const { return inputOptionInfo; }
  std::span<const Color> GetBirdDialogueRainbow(bool darkRainbow, bool lightRainbow) const;

  std::vector<OptionsInfo> optionInfos;
  OptionsInfo inputOptionInfo;
  std::vector<Color> rainbow;
  std::vector<Color> darkRainbow;
  std::vector<Color> lightRainbow;
};

}  // namespace perch
