#pragma once

#include <vector>

#include "core/listeners.h"
#include "engine/math/curve.h"
#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

// Shows the moon at night, in the shape and at the place of the forecast's phase.
class Moon : public Component, public IWeatherListener, public IDayTimeListener {
public:
  struct Settings {
    // In the order of the month, from the first crescent to the new moon.
    std::vector<SpritePtr> moons;
    // Local x at phases 0 and 1.
    float leftLimit = -1;
    float rightLimit = 1;
    // Local y where the height curve gives 0 and 1.
    float upperLimit = 1;
    float lowerLimit = 0;
    Curve heightCurve{{0, 1}, {0.5f, 0}, {1, 1}};
  };

  Moon(Settings settings, SpriteRenderer& renderer);

  // A phase runs from 0 (new) through 0.5 (full) to 1.
  void SetMoonPhase(float phase);
  void SetToAestheticMoon(float phase) { SetMoonPhase(phase); }
  // From 0 to 1: how much of the moon is lit, and how far it has faded in.
  float Brightness() const;

  void WeatherUpdated(const Forecast& forecast) override;
  void TimeOfDayChanged(bool day) override;

private:
  void Awake() override;
  void SetSpritePosition(float phase);
  void FadeIn();
  Promise<> FadeOut();

  Settings _settings;
  Ref<SpriteRenderer> _renderer;
  float _phase = 0.5f;
  bool _day = true;
};

}  // namespace perch
