/*
 * Turns a leaf towards a target angle on each frame: a fixed one while a finger is on it,
 * otherwise one taken from a sine wave between two limits. A release switches the wave to its
 * heavy values, which are held for a while and then relax.
 */
#include "body/tap_sway.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/util/wave_utils.h"
#include "engine/physics/collider.h"

namespace perch {

void TapSway::Awake() {
  SetStartRotation();
  _frequency = _settings.minFrequency;
  _magnitude = _settings.minMagnitude;
  _minRotation = _settings.minRelaxRotation;
  _maxRotation = _settings.maxRelaxRotation;
}

void TapSway::InitCollider() { _collider = Object().Get<Collider>(); }

void TapSway::SetStartRotation() {
  _startRotation = Object().Rotation();
  _tiltKnown = false;
}

void TapSway::RegisterHit(int finger, Vec2 screenPoint) {
  // An existing entry stays as it is, but the event is raised on every call, so the caller filters
  // repeats.
  _hits.try_emplace(finger, HitInfo{screenPoint, Time::Precise()});
  EventTapped.Raise(*this, screenPoint);
}

bool TapSway::TouchAllowed(int finger, Vec2 screenPoint) const {
  const auto last = _hits.find(finger);
  // A known finger counts as new when it has both moved far enough and waited long enough since it
  // arrived.
  return last == _hits.end() || (glm::distance(screenPoint, last->second.HitPos) >= MIN_MOVEMENT &&
                                 Time::Precise() - last->second.HitTime >= MIN_TIME);
}

void TapSway::Update() {
  if (Paused) return;
  if (Touched()) {
    TurnTowards(_settings.touchingRotation, _settings.touchSmoothing);
  } else {
    Sway();
  }
  // Written after Sway has run, so Sway sees the value of the frame before and restarts the heavy
  // sway once for each release.
  _wasTouched = Touched();
}

void TapSway::Sway() {
  if (_wasTouched) {
    _frequency = _settings.maxFrequency;
    _magnitude = _settings.maxMagnitude;
    _minRotation = _settings.minHeavyRotation;
    _maxRotation = _settings.maxHeavyRotation;
    _cooldownLeft = _settings.relaxCooldownFreeze;
  }

  const double now = Time::Precise();
  const auto swing = [&](float least, float most, float frequency, float magnitude) {
    // An axis with no room to swing lands on its one angle whatever the wave, so its sine is
    // spared. Only a wave that is not a number could carry it off, and a finite one is not.
    if (least == most && std::isfinite(least) && std::isfinite(frequency) &&
        std::isfinite(magnitude)) {
      // Adding zero turns -0 into +0, which TurnTowards, comparing bits, would take for a
      // different angle.
      return least + 0.0f;
    }
    const float wave = WaveUtils::SmoothSineWave(now, _settings.offset, frequency, magnitude);
    // Maps a wave of -1 to 1 onto the range: between -20 and 20, a wave of 0.5 gives 0.75 of the
    // way, or 10 degrees.
    return Lerp(least, most, (wave + 1) / 2);
  };
  const Vec3 angles{swing(_minRotation.x, _maxRotation.x, _frequency.x, _magnitude.x),
                    swing(_minRotation.y, _maxRotation.y, _frequency.y, _magnitude.y),
                    swing(_minRotation.z, _maxRotation.z, _frequency.z, _magnitude.z)};

  const float delta = Time::Delta();
  if (_cooldownLeft > 0) {
    _cooldownLeft -= delta;
  } else {
    // Frequency and magnitude drop at once, while the limits close in gradually, so the swing
    // narrows without a jump in its range.
    _frequency = _settings.minFrequency;
    _magnitude = _settings.minMagnitude;
    const float ease = delta * _settings.relaxSmoothing;
    _minRotation = Lerp(_minRotation, _settings.minRelaxRotation, ease);
    _maxRotation = Lerp(_maxRotation, _settings.maxRelaxRotation, ease);
  }
  TurnTowards(angles, _settings.smoothing);
}

void TapSway::TurnTowards(Vec3 degrees, float smoothing) {
  // Most leaves turn about one axis alone, so the rest of the turn is kept from step to step.
  const auto same = [](float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
  };
  // SetStartRotation clears _tiltKnown because the kept tilt has the start rotation built in.
  if (!_tiltKnown || !same(degrees.x, _tiltDegrees.x) || !same(degrees.y, _tiltDegrees.y)) {
    _tilt = _startRotation * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.y, {0, 1, 0});
    _tiltDegrees = {degrees.x, degrees.y};
    _tiltKnown = true;
  }
  const Quat target = _tilt * AngleAxis(degrees.z, {0, 0, 1});
  Object().SetRotation(Slerp(Object().Rotation(), target, Time::Delta() * smoothing));
}

}  // namespace perch
