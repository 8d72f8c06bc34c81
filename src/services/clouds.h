#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/cloud_settings.h"

namespace perch {

// The drifting sheets of cloud on a cloudy day.
class Clouds : public Component {
public:
  struct Sheet {
    MaterialPtr material;
    CloudSettings day;
    CloudSettings night;
  };
  struct Settings {
    std::vector<Sheet> sheets;
    float fadeTime = 3;
  };
  Clouds(Settings settings, SceneObject& cloudParent)
      : _settings(std::move(settings)), _cloudParent(cloudParent) {}

  void ShowClouds();
  void HideClouds();
  void TimeOfDayChanged(bool day);
  void KillCloudTweens();
  SceneObject& GetCurrentCloudParent() const { return *_cloudParent; }

  // While this is set, the sheets are neither shown nor hidden. They still follow the hour.
  bool BlockUpdates = false;

private:
  void StartFade();
  void Fade(Material& sheet, float alpha);

  Settings _settings;
  Ref<SceneObject> _cloudParent;
  Tween _fade;
  bool _coloured = false;
};

}  // namespace perch
