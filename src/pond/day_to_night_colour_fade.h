#pragma once

#include <string>
#include <vector>

#include "core/listeners.h"
#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

// Fades colours of a material between their values for the day and for the night.
class DayToNightColourFade : public Component, public IDayTimeListener {
public:
  struct FadeSettings {
    std::string ParameterName;
    Color DayColour{1};
    Color NightColour{1};
    float FadeTime = 4;
  };

  DayToNightColourFade(MaterialPtr material, std::vector<FadeSettings> fades)
      : _material(std::move(material)), _fadeSettings(std::move(fades)) {}

  void TimeOfDayChanged(bool day) override;

private:
  void Awake() override;

  MaterialPtr _material;
  std::vector<FadeSettings> _fadeSettings;
};

}  // namespace perch
