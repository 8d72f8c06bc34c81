/*
 * Moves a dot by a loop of aimed hops: it announces the landing, looks for ground ahead with a
 * ray, flies there and weakens the next hop. Hop works out its launch speed from the distance, so
 * angle and gravity shape the arc and not the reach. When the loop ends, the dot shrinks to
 * nothing.
 */
#include "pond/bouncing_music_dot.h"

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "pond/lotus.h"
#include "pond/pond_touch.h"
#include "pond/water_ripples.h"

namespace perch {

BouncingMusicDot::BouncingMusicDot(Settings settings, WaterRipples& ripples)
    : _settings(settings), _ripples(ripples) {}

Promise<> BouncingMusicDot::StartBouncing(Origin origin, std::optional<Vec2> heading) {
  float distance = Random::Range(_settings.hopDistanceRange.x, _settings.hopDistanceRange.y);
  float angle = Random::Range(_settings.bounceAngleRange.x, _settings.bounceAngleRange.y);
  float gravity = _settings.gravity;
  // Only the random heading is normalised; the length of one that is passed in scales the hops.
  if (!heading) heading = Normalised(Random::InsideUnitCircle());
  if (origin.OnLotus) {
    Object().Get<SpriteRenderer>()->SetColor(_settings.lotusColour);
    TrailRenderer::Settings& trail = Object().Get<TrailRenderer>()->Tuning;
    trail.startColor = trail.endColor = _settings.lotusColour;
  }

  for (int hops = 0;; ++hops) {
    EventTouchedSurface.Raise(hops, origin);
    // Tested after the event, so the last landing is announced too. From 62 degrees the angle goes
    // 52.1, 43.7, 36.7, 30.9, 25.9, which makes five hops; from 74 there are six.
    if (angle < _settings.bounceCutoff) break;
    const Vec3 here = Object().Position();
    const Vec2 next = Vec2(here.x, here.z) + *heading * (distance / 2);
    const auto ground = Physics::Raycast({{next.x, 5, next.y}, {0, -1, 0}}, 20);
    if (!ground) break;

    co_await Hop(ground->Point, angle, gravity);
    gravity *= _settings.gravityFalloff;
    angle *= _settings.angleFalloff;
    distance *= _settings.angleFalloff;
    if (!ground->Object) continue;
    if (ground->Object->Tag == pond_touch::WATER_TAG) _ripples->CreateRipple(ground->Point, false);
    if (auto* lotus = ground->Object->Get<Lotus>()) lotus->Nod();
  }
  tween::Kill(Object());
  co_await tween::Scale(*this, Object(), 0.f, 0.2f).SetEase(Ease::InOutQuad);
}

Routine BouncingMusicDot::Hop(Vec3 target, float degrees, float gravity) {
  const Vec3 way = target - Object().Position();
  const float distance = glm::length(way);
  // With no way to go there is no direction to look along, and the flight time below would be zero
  // over zero.
  if (distance < 1e-4f) co_return;
  const float angle = degrees * DEG_TO_RAD;
  // The range formula solved for speed: 0.7 at 45 degrees under gravity 10 needs about 2.65. The
  // angle must lie between 0 and 90.
  const float speed = std::sqrt(distance * gravity / std::sin(2 * angle));
  const float forwards = speed * std::cos(angle);
  const float upwards = speed * std::sin(angle);
  // The arc stands on the line to the target, which slopes when the dot hops off a leaf.
  const Quat along = LookRotation(way);
  // Summed frame by frame, so the dot can land slightly off the target; the next hop is measured
  // from where it really is.
  for (float t = 0; t < distance / forwards; t += Time::Delta()) {
    const Vec3 velocity = along * Vec3(0, upwards - gravity * t, forwards);
    Object().SetPosition(Object().Position() + velocity * Time::Delta());
    co_await NextFrame();
  }
}

}  // namespace perch
