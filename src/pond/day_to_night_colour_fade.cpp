/*
 * Sets the colours outright when the object wakes, and from then on tweens them at each change
 * between day and night.
 */
#include "pond/day_to_night_colour_fade.h"

#include "core/bird_core.h"
#include "core/time/day_time_core.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace perch {

void DayToNightColourFade::Awake() {
  // A scene that opens at night must not be seen to darken.
  DayTimeCore& dayTime = BirdCore::Get().GetDayTimeCore();
  for (const FadeSettings& fade : _fadeSettings) {
    _material->SetColor(fade.ParameterName, dayTime.DayTime() ? fade.DayColour : fade.NightColour);
  }
  dayTime.SubscribeDayTimeListener(*this);
}

void DayToNightColourFade::TimeOfDayChanged(bool day) {
  // A change can come in the middle of a fade, whose tweens would otherwise go on pulling the same
  // colours the other way.
  tween::KillOwnedBy(*this);
  for (const FadeSettings& fade : _fadeSettings) {
    _material
        ->TweenColor(*this, fade.ParameterName, day ? fade.DayColour : fade.NightColour,
                     fade.FadeTime)
        .SetEase(Ease::InOutQuad);
  }
}

}  // namespace perch
