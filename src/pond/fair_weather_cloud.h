#pragma once

#include "core/bird_core.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "services/weather_system.h"

namespace perch {

// Thins the white clouds on its object to a haze while it rains or snows.
class FairWeatherCloud : public Component, public IWeatherListener {
public:
  void WeatherUpdated(const Forecast& forecast) override {
    const WeatherType weather = WeatherSystem::GetWeatherTypeFromForecast(forecast);
    const bool wet = weather == WeatherType::Raining || weather == WeatherType::Snowing;
    tween::KillOwnedBy(*this);
    Object().Get<MaterialRenderer>()->TweenAlpha(*this, wet ? 0.2f : 1, 4);
  }

private:
  void Awake() override { BirdCore::Get().SubscribeWeatherListener(*this); }
};

}  // namespace perch
