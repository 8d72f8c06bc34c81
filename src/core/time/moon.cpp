/*
 * Shows a moon picture that follows the forecast's phase and fades with day and night. The phase
 * picks the sprite and its place, while the time of day only switches the renderer and moves its
 * alpha. Each fade first kills the tweens that this component owns, so that two never pull at the
 * alpha together.
 */
#include "core/time/moon.h"

#include <utility>

#include "core/bird_core.h"
#include "core/time/day_time_core.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "services/forecast.h"

namespace perch {
namespace {

constexpr float MIN_PHASE = 0.02f;
constexpr float FADE_TIME = 1;
// The moon waits for the sky to darken, but leaves as soon as it pales.
constexpr float FADE_IN_DELAY = 3;
constexpr float FADE_OUT_DELAY = 0.5f;

}  // namespace

Moon::Moon(Settings settings, SpriteRenderer& renderer)
    : _settings(std::move(settings)), _renderer(renderer) {}

void Moon::Awake() {
  // This must come before the subscriptions: the day time core reports the present state at once,
  // and at night that turns the renderer on again.
  _renderer->SetEnabled(false);
  SetMoonPhase(_phase);
  BirdCore::Get().SubscribeWeatherListener(*this);
  BirdCore::Get().GetDayTimeCore().SubscribeDayTimeListener(*this);
}

void Moon::WeatherUpdated(const Forecast& forecast) {
  const DataPoint* today = forecast.Today();
  if (today && today->MoonPhase) SetMoonPhase(static_cast<float>(*today->MoonPhase));
}

void Moon::SetMoonPhase(float phase) {
  // A phase below MIN_PHASE keeps the previous phase, picture and place. The check for an empty
  // list also keeps the upper bound of the clamp below from falling under 0.
  if (_settings.moons.empty() || phase < MIN_PHASE) return;
  _phase = phase;
  const auto count = static_cast<float>(_settings.moons.size());
  // With 8 pictures, phase 0.5 gives index 3 and phase 1 gives 7. Phase 0.02 gives -0.84, which
  // rounds to -1 and is clamped to 0.
  const float index = std::clamp(std::nearbyint(phase * count - 1), 0.0f, count - 1);
  _renderer->SetSprite(_settings.moons[static_cast<size_t>(index)]);
  SetSpritePosition(phase);
}

void Moon::SetSpritePosition(float phase) {
  const float height = _settings.heightCurve.Evaluate(phase);
  Object().SetLocalPosition({Lerp(_settings.leftLimit, _settings.rightLimit, phase),
                             Lerp(_settings.upperLimit, _settings.lowerLimit, height),
                             Object().LocalPosition().z});
}

float Moon::Brightness() const {
  // The sine is 1 at phase 0.5, about 0.71 at 0.25, and 0 at both ends.
  return _renderer->Enabled() ? _renderer->GetColor().a * std::abs(std::sin(PI * _phase)) : 0;
}

void Moon::TimeOfDayChanged(bool day) {
  // exchange stores the new state and returns the old one. A repeated report does nothing if the
  // renderer already matches it, as when the first report says day and the moon is still hidden.
  const bool changed = day != std::exchange(_day, day);
  if (day && (changed || _renderer->Enabled())) {
    FadeOut().Then(*this, [this] { _renderer->SetEnabled(false); });
  } else if (!day && (changed || !_renderer->Enabled())) {
    _renderer->SetEnabled(true);
    FadeIn();
  }
}

void Moon::FadeIn() {
  tween::KillOwnedBy(*this);
  // Starts from clear, whatever alpha an interrupted fade left behind. FadeOut starts from the
  // present alpha instead.
  _renderer->SetColor({1, 1, 1, 0});
  _renderer->TweenAlpha(*this, 1, FADE_TIME).SetDelay(FADE_IN_DELAY).SetEase(Ease::InOutQuad);
}

Promise<> Moon::FadeOut() {
  tween::KillOwnedBy(*this);
  return _renderer->TweenAlpha(*this, 0, FADE_TIME)
      .SetDelay(FADE_OUT_DELAY)
      .SetEase(Ease::InOutQuad)
      .Completion();
}

}  // namespace perch
