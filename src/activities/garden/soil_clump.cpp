/*
 * Sums the distance its object covers from frame to frame, and drops a self-destroying crumb under
 * the scene root once both that sum and the time since the last crumb pass their limits.
 */
#include "activities/garden/soil_clump.h"

#include <utility>

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"

namespace perch {

void SoilClump::Update() {
  const Vec3 position = Object().Position();
  _distance += glm::distance(position, std::exchange(_lastPosition, position));
  if (_distance <= _settings.minSpeed || Time::Precise() - _lastCrumb <= _settings.minTimeBetween)
    return;
  DropCrumb();
  _lastCrumb = Time::Precise();
  // The surplus is dropped, not carried over: with the default 0.3, a jump of 1.0 in one frame
  // gives one crumb, not three.
  _distance = 0;
}

void SoilClump::DropCrumb() {
  const auto& soil = *Object().Get<SpriteRenderer>();
  const std::string& sprite =
      _settings.soilCrumbs[Random::Range(0, static_cast<int>(_settings.soilCrumbs.size()))];
  SceneObject& crumb = Object().Root().AddChild("Crumb", Object().Position());
  crumb.SetLocalEuler({0, 0, Random::Range(0.0f, 360.0f)}).SetLocalScale(Object().WorldScale());
  crumb.Add<SpriteRenderer>(sprite, soil.SharedMaterial(), soil.SortingOrder);

  // The crumb owns its fall, since the clump may be planted before that is over.
  const float seconds = _settings.fallSpeed;
  tween::MoveY(crumb, crumb, crumb.Position().y - _settings.fallDistance, seconds)
      .SetEase(Ease::InQuad);
  tween::Rotate(crumb, crumb, Vec3(730, 720, 720), seconds).SetEase(Ease::Linear);
  tween::Scale(crumb, crumb, 0.0f, seconds);
  crumb.Destroy(seconds);
}

}  // namespace perch
