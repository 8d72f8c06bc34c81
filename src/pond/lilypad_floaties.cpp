/*
 * Turns a cluster of leaf sprites about its upright axis, and gathers it into a ball that flies.
 * Awake records the place and size of the leaves, and a hop reads those records to spread them
 * again, so it must run first. The root carries the flight and the overall size, while the leaves
 * and the ball are tweened beneath it in their own local space.
 */
#include "pond/lilypad_floaties.h"

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"

namespace perch {
namespace {

constexpr float HOP_TIME = 0.4f;
// This is a local scale: under a root scaled to 75 the ball measures 0.005 * 75 = 0.375 units
// across, and twice that at 150.
constexpr float SPHERE_SCALE = 0.005f;
constexpr float RISEN_SCALE = 75;
constexpr float SWOLLEN_SCALE = 150;

}  // namespace

LilypadFloaties::LilypadFloaties(Settings settings, Parts parts)
    : _settings(settings), _parts(std::move(parts)) {}

void LilypadFloaties::Awake() {
  // The sign picks the direction. At 9 degrees a second a full turn takes 40 seconds.
  _rotationSpeed = Random::Range(_settings.rotationSpeed.x, _settings.rotationSpeed.y);
  for (const auto& floaty : _parts.Floaties) {
    // Pushed in the order of Floaties, so that one index serves both lists.
    _originalPlaces.push_back({floaty->Object().LocalPosition(), floaty->Object().LocalScale()});
  }
  _parts.Sphere->SetLocalScale(0.f);
  _parts.CircleSprite->Object().SetLocalScale(0.f);
}

void LilypadFloaties::Update() {
  if (_dispersed) return;
  Object().SetLocalRotation(Object().LocalRotation() *
                            AngleAxis(_rotationSpeed * Time::Delta(), {0, 1, 0}));
  // The ball is a flat drawing, which must not turn edge on.
  _parts.Sphere->SetEulerAngles({0, 0, 0});
}

void LilypadFloaties::SetFade(float alpha) {
  for (const auto& floaty : _parts.Floaties) floaty->SetAlpha(alpha);
}

// The old tweens are killed first, or a gathering and a spreading that overlap would both drive
// the same leaf.
void LilypadFloaties::MoveFloaty(size_t index, Place place, float seconds, Ease ease) {
  SceneObject& floaty = _parts.Floaties[index]->Object();
  tween::Kill(floaty);
  tween::LocalMove(*this, floaty, place.Position, seconds).SetEase(ease);
  tween::Scale(*this, floaty, place.Scale, seconds).SetEase(ease);
}

void LilypadFloaties::TurnIntoSphere() {
  for (size_t i = 0; i < _originalPlaces.size(); ++i) MoveFloaty(i, {}, HOP_TIME, Ease::OutQuint);
  tween::Kill(*_parts.Sphere);
  tween::Scale(*this, *_parts.Sphere, SPHERE_SCALE, HOP_TIME).SetEase(Ease::OutQuint);
}

Promise<> LilypadFloaties::UpToCentre(Vec3 position) {
  TurnIntoSphere();
  tween::Kill(Object());
  tween::Scale(*this, Object(), RISEN_SCALE, 2).SetEase(Ease::InOutQuint);
  return tween::Move(*this, Object(), position, 2).SetEase(Ease::InOutQuint).Completion();
}

void LilypadFloaties::Oscillate(float seconds) {
  // A single swell with nothing to await, so the caller has to wait out the same seconds itself.
  tween::Scale(*this, Object(), SWOLLEN_SCALE, seconds).SetEase(Ease::InOutQuad);
}

// A plain hop flies for 0.8 seconds and resolves halfway, with its leaves still spreading. The
// final one waits 1.8 seconds, flies for 2.4 and resolves on landing.
Promise<> LilypadFloaties::Complete(Vec3 nextPadPos, bool isFinal) {
  const float time = isFinal ? 3 * HOP_TIME : HOP_TIME;
  if (isFinal) {
    SpriteRenderer& ring = *_parts.CircleSprite;
    tween::Scale(*this, ring.Object(), _settings.spriteEndScale, 2).SetEase(Ease::OutExpo);
    ring.TweenAlpha(*this, 0, 2).SetEase(Ease::OutExpo);
    co_await Seconds(1.8f);
    tween::Scale(*this, Object(), RISEN_SCALE, time).SetEase(Ease::InOutQuad);
  }
  TurnIntoSphere();
  // The path is lifted at its midpoint: from x = 0 to x = 4 at height 0, a plain hop passes
  // through (2, 1.7).
  const Vec3 middle = (Object().Position() + nextPadPos) / 2.f + Vec3(0, isFinal ? 2 : 1.7f, 0);
  tween::FollowPath(*this, Object(), {middle, nextPadPos}, 2 * time).SetEase(Ease::InOutFlash);

  // Half the flight is over here. What starts now lasts the other half, so it ends as the floaty
  // lands.
  co_await Seconds(time);
  tween::Scale(*this, *_parts.Sphere, 0.f, time).SetEase(Ease::InQuint);
  if (isFinal) {
    co_await Seconds(time);
    co_return;
  }
  for (size_t i = 0; i < _originalPlaces.size(); ++i) {
    MoveFloaty(i, _originalPlaces[i], time, Ease::InQuint);
  }
}

Promise<> LilypadFloaties::Disperse() {
  _dispersed = true;
  const float seconds = _settings.disperseSpeed;
  for (const auto& floaty : _parts.Floaties) {
    const Vec3 from = floaty->Object().Position();
    // Straight out from the middle: a leaf 0.5 away ends 2.5 away at the default distance.
    const Vec3 to = from + Normalised(from - Object().Position()) * _settings.disperseDistance;
    tween::Move(*this, floaty->Object(), to, seconds).SetEase(_settings.disperseEase);
    floaty->TweenAlpha(*this, 0, seconds).SetEase(_settings.disperseEase);
  }
  return When(*this, Seconds(seconds));
}

}  // namespace perch
