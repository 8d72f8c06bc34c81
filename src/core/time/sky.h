#pragma once

#include "core/listeners.h"
#include "engine/render/forward.h"
#include "engine/scene/component.h"
#include "services/forecast.h"

namespace perch {

// Colours the sky by day or night and by the forecast's present weather.
class Sky : public Component, public IDayTimeListener, public IWeatherListener {
public:
  // The alpha of the sun and of the horizon's glow is how much of them shows.
  struct SkySettings {
    Color TopColour{1};
    Color BottomColour{1};
    Color GrainColour{1};
    Color SunColour{0};
    Color HorizonColour{0};
  };

  struct Settings {
    SkySettings day;
    SkySettings night;
    SkySettings dayRain;
    SkySettings daySnow;
    SkySettings nightRain;
    SkySettings nightSnow;
    float skyFadeTime = 4;
  };

  Sky(const Settings& settings, MaterialPtr material)
      : _settings(settings), _material(std::move(material)) {}

  void SetSky(const SkySettings& sky);
  void FadeSky(const SkySettings& sky);
  const SkySettings& GetSettings(bool day, Icon icon) const;

  void TimeOfDayChanged(bool day) override;
  void WeatherUpdated(const Forecast& forecast) override;

private:
  void Awake() override;

  Settings _settings;
  MaterialPtr _material;
  bool _dayTime = true;
  Icon _weatherType = Icon::None;
};

}  // namespace perch
