/*
 * Turns held notes into open pads, and later raises the seed. SetLilypads arms the instrument;
 * each unlocked sound then runs UnlockNext, which disarms it, flies a dot to the next pad, opens
 * that pad and arms the instrument again. _numUnlocked is both the count of pads taken and the
 * index of the next one. After the last pad the instrument stays disarmed, and RevealSeed is a
 * separate call for the owner to make.
 */
#include "pond/waterfall_lilypad_effect.h"

#include "audio/main_ui_audio.h"
#include "core/bird_core.h"
#include "core/util/list_extentions.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "pond/bouncing_music_dot_manager.h"
#include "pond/lilipad_simple.h"
#include "pond/pond_touch.h"
#include "pond/theremin.h"
#include "pond/water_ripples.h"
#include "screens/custom_layout_config.h"

namespace perch {
namespace {

constexpr Vec3 UP{0, 1, 0};

}  // namespace

WaterfallLilypadEffect::WaterfallLilypadEffect(Settings settings, Parts parts)
    : _settings(std::move(settings)), _parts(std::move(parts)) {}

void WaterfallLilypadEffect::OnEnable() {
  _parts.WaterfallSynth->EventUnlockedSound.Subscribe(*this, &WaterfallLilypadEffect::UnlockNext);
}

void WaterfallLilypadEffect::OnDisable() {
  if (_parts.WaterfallSynth) _parts.WaterfallSynth->EventUnlockedSound.Unsubscribe(*this);
}

void WaterfallLilypadEffect::SetLilypads(std::vector<Ref<LilipadSimple>> allPads,
                                         bool unlockedToday) {
  _allPads = std::move(allPads);
  for (const auto& pad : _allPads) unlockedToday ? pad->SetOpen() : pad->SetClosed();
  if (unlockedToday) return _parts.WaterfallSynth->StopWaitingForUnlock();
  _numUnlocked = 0;
  // UnlockNext walks the list from the front, so this shuffle alone decides the order in which
  // pads open.
  ListExtentions::Shuffle(_allPads);
  _parts.WaterfallSynth->BeginWaitingForUnlock(0);
}

Routine WaterfallLilypadEffect::UnlockNext(Vec3 from) {
  // Without this check a note after the last pad would index past the end of the list.
  if (_numUnlocked >= _allPads.size()) co_return;
  _parts.Audio->PlayWaterfallUnlock(_numUnlocked);
  // Disarmed before the wait below, so that a note held during the dot's flight does not open a
  // second pad.
  _parts.WaterfallSynth->StopWaitingForUnlock();
  // The count rises before the flight. With five pads the fifth note takes index 4 and makes the
  // count 5, so the event below is raised while that pad is still closed.
  const Ref<LilipadSimple> pad = _allPads[_numUnlocked++];
  // Not awaited: the flight and the wait below both last moveSpeed seconds, so the pad opens as
  // the dot arrives.
  FlyDot(from, pad->Object().Position());
  Burst(from, 3, false);
  BirdCore::Haptics().Trigger(HapticKind::ImpactHeavy);
  if (_numUnlocked == _allPads.size()) EventAllOpened.Raise();

  co_await Seconds(_settings.moveSpeed);
  BirdCore::Haptics().Trigger(HapticKind::ImpactMedium);
  pad->Open();
  if (_numUnlocked < _allPads.size()) _parts.WaterfallSynth->BeginWaitingForUnlock(_numUnlocked);
}

Routine WaterfallLilypadEffect::FlyDot(Vec3 from, Vec3 pad) {
  BouncingMusicDot& dot = _parts.BouncingDots->CreateDot(from, true);
  // The midpoint is lifted to make an arc: from y 4 to a pad at y 0, with a height of 2, it lies
  // at y 4. The next point is straight above the pad, so the dot comes down on it from above.
  const Vec3 middle = (from + pad) / 2.f + UP * _settings.pathHeightMiddle;
  std::vector<Vec3> path = {middle, pad + UP * 1.5f, pad};
  co_await tween::FollowPath(*this, dot.Object(), path, _settings.moveSpeed)
      .SetEase(_settings.moveEase);
  _parts.BouncingDots->SetBouncingDotHeading(dot, Vec2(Normalised(from - pad)));
}

Promise<> WaterfallLilypadEffect::RevealSeed() {
  co_await Seconds(_settings.initialDelay);
  co_await RaiseSeed();
  co_await Seconds(3);
  SceneObject& seed = *_seed;
  // Not awaited, so the promise resolves while the seed is still shrinking, and the seed lasts
  // about 0.3 seconds more.
  tween::Scale(*this, seed, 0.f, 0.3f).SetEase(Ease::InOutQuad).OnComplete([&seed] {
    seed.Destroy();
  });
  After(*this, 0.05f, [this, above = seed.Position() + UP * 0.7f] { Burst(above, 2.5f, false); });
}

Vec3 WaterfallLilypadEffect::SurfacePoint() const {
  const bool tall = CustomLayoutConfig::Get().GetPlatform() == Platform::IphoneX;
  // The ray starts at y 0 and goes down, so the water has to lie below that. If it meets nothing,
  // or something other than water first, the starting point itself serves as the surface.
  const Vec3 above(pond_touch::View().Object().Position().x, 0,
                   tall ? _settings.seedDepthIphoneX : _settings.seedDepth);
  const auto hit = Physics::Raycast({above, -UP});
  return hit && hit->Object->Tag == pond_touch::WATER_TAG ? hit->Point : above;
}

Routine WaterfallLilypadEffect::RaiseSeed() {
  const Vec3 surface = SurfacePoint();
  const Vec3 start = surface - UP * 0.6f;
  const Vec3 raisedCentre(surface.x, _settings.seedRaisedHeight, surface.z);
  _seed = Object().Instantiate("Seed", _settings.seed).SetPosition(start);
  _parts.Audio->PlaySeedRising();

  float nextRipple = 0;
  for (float time = 0; time < _settings.seedRaiseSpeed;) {
    // With the default times, rings start at about 0, 0.4, 0.8, 1.2 and 1.6 seconds; the next
    // would fall after 1.8 and is left out.
    if (time < _settings.rippleTime && time >= nextRipple) {
      _parts.Ripples->CreateRipple(surface, 0, 0.4f, 3, false);
      nextRipple = time + _settings.timeBetweenRipples;
    }
    time += Time::Delta();
    const float risen = _settings.moveUpCurve.Evaluate(time / _settings.seedRaiseSpeed);
    _seed->SetPosition(Lerp(start, raisedCentre, risen));
    co_await NextFrame();
  }
  Burst(_seed->Position(), 2.5f, true);
  _parts.Audio->PlayNextWaterfallUnlock();
}

void WaterfallLilypadEffect::Burst(Vec3 position, float size, bool slow) {
  Object().Instantiate("Burst", [&](SceneObject& burst) {
    burst.SetPosition(position + _settings.burstOffset).SetLocalScale(size);
    (slow ? _settings.lineBurstSlow : _settings.lineBurst)(burst);
  });
}

}  // namespace perch
