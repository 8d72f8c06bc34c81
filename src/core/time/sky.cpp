/*
 * Writes five colours into the sky's material, taken from the settings that a remembered pair
 * selects: day or night, and the last weather icon. On waking it sets them at once and then
 * subscribes to both sources. From there a listener call that changes either half of the pair
 * fades the material to the newly selected colours.
 */
#include "core/time/sky.h"

#include "core/bird_core.h"
#include "core/time/day_night_manager.h"
#include "core/time/day_time_core.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace perch {
namespace {

constexpr std::pair<const char*, Color Sky::SkySettings::*> COLOURS[] = {
    {"_GradientTopColor", &Sky::SkySettings::TopColour},
    {"_GradientBottomColor", &Sky::SkySettings::BottomColour},
    {"_GrainColor", &Sky::SkySettings::GrainColour},
    {"_SunColor", &Sky::SkySettings::SunColour},
    {"_HorizonColor", &Sky::SkySettings::HorizonColour},
};

}  // namespace

void Sky::Awake() {
  _dayTime = DayNightManager::IsDayTime();
  SetSky(GetSettings(_dayTime, _weatherType));
  BirdCore::Get().SubscribeWeatherListener(*this);
  BirdCore::Get().GetDayTimeCore().SubscribeDayTimeListener(*this);
}

void Sky::SetSky(const SkySettings& sky) {
  for (const auto& [name, colour] : COLOURS) _material->SetColor(name, sky.*colour);
}

void Sky::FadeSky(const SkySettings& sky) {
  // An earlier fade may still be running, and its tweens would write to the same colours as the
  // new ones.
  tween::KillOwnedBy(*this);
  for (const auto& [name, colour] : COLOURS) {
    _material->TweenColor(*this, name, sky.*colour, _settings.skyFadeTime).SetEase(Ease::InOutExpo);
  }
}

const Sky::SkySettings& Sky::GetSettings(bool day, Icon icon) const {
  // This depends on the order of the Icon enum: whatever comes after PartlyCloudyNight takes the
  // plain day colours, even at night.
  if (icon > Icon::PartlyCloudyNight) return _settings.day;
  if (icon == Icon::Rain || icon == Icon::Sleet)
    return day ? _settings.dayRain : _settings.nightRain;
  if (icon == Icon::Snow) return day ? _settings.daySnow : _settings.nightSnow;
  return day ? _settings.day : _settings.night;
}

void Sky::TimeOfDayChanged(bool day) {
  if (day == _dayTime) return;
  _dayTime = day;
  FadeSky(GetSettings(_dayTime, _weatherType));
}

void Sky::WeatherUpdated(const Forecast& forecast) {
  // A forecast that brings the same icon must not start the fade again.
  if (forecast.Currently.Icon == _weatherType) return;
  _weatherType = forecast.Currently.Icon;
  FadeSky(GetSettings(_dayTime, _weatherType));
}

}  // namespace perch
