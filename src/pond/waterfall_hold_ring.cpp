#include "pond/waterfall_hold_ring.h"

#include "pond/theremin.h"

namespace perch {
namespace {

// How long the waterfall is left alone before the ring beckons again.
constexpr float PATIENCE = 1.5f;

float Approach(float value, float target, float rate) {
  return Lerp(value, target, rate * Time::Delta());
}

}  // namespace

void WaterfallHoldRing::Awake() {
  _home = Object().Position();
  _size = Object().LocalScale().x;
  Object().SetLocalScale(0.f);
}

void WaterfallHoldRing::LateUpdate() {
  const Theremin& instrument = *_parts.Instrument;
  const bool held = instrument.OnWaterfall;
  _untouchedFor = held || !instrument.Enabled() ? 0 : _untouchedFor + Time::Delta();
  const bool beckons = _untouchedFor > PATIENCE;
  _shown = Approach(_shown, instrument.WaitingForUnlock() && (held || beckons) ? 1 : 0, 12);
  _beckoning = Approach(_beckoning, beckons ? 1 : 0, 14);

  if (held) Object().SetPosition(instrument.OnWaterfallPosition);
  if (beckons) Object().SetPosition(_home);
  // It is wider round a finger, which would otherwise hide it.
  const float pulse = 0.78f + 0.04f * std::sin(Time::Now() * 4);
  Object().SetLocalScale(_size * _shown * Lerp(1.f, pulse, _beckoning));
  _parts.Beckon->SetLocalScale(_beckoning);

  // Left alone, it acts out a held note over and over.
  const float progress =
      beckons ? Repeat(_untouchedFor - PATIENCE, 3) / 2.2f : instrument.HoldProgress();
  for (size_t i = 0; i < _parts.Beads.size(); ++i) {
    SceneObject& light = _parts.Beads[i]->Child(0);
    const bool lit = progress * (_parts.Beads.size() + 1) >= i + 1;
    light.SetLocalScale(Approach(light.LocalScale().x, lit ? 1 : 0, 18));
  }
}

}  // namespace perch
