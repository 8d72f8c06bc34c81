/*
 * Each ring is an object of its own, made from a template, which grows, fades and destroys itself,
 * so no list of rings is kept. Touches that begin on the water and requests from other classes all
 * end in the five-argument CreateRipple.
 */
#include "pond/water_ripples.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "pond/pond_touch.h"

namespace perch {

void WaterRipples::CreateRipple(Vec3 position, bool thinRipple) {
  const float size = Random::Range(_settings.maxRipSize.x, _settings.maxRipSize.y);
  // The value called a speed is passed as a duration, so a larger one makes a slower ring.
  CreateRipple(position, 0, size, _settings.ripScaleSpeed, thinRipple);
}

void WaterRipples::CreateRipple(Vec3 position, float startScale, float endScale, float seconds,
                                bool thinRipple) {
  SceneObject& ripple = Object().Instantiate("Ripple", _settings.waterRipple);
  SpriteRenderer& ring = *ripple.Get<SpriteRenderer>();
  if (thinRipple) ring.SetSprite(_settings.thinSprite);
  ripple.SetLocalScale(startScale)
      .SetPosition(position)
      .SetLocalRotation(ripple.LocalRotation() * AngleAxis(Random::Range(0.f, 360.f), {0, 0, 1}));
  tween::Scale(ripple, ripple, endScale, seconds).SetEase(Ease::OutQuart).OnComplete([&ripple] {
    ripple.Destroy();
  });
  // The fade ends at 0.9 of the ring's life, before the object is destroyed: over 2 seconds it
  // starts at 0.8 and is done at 1.8.
  ring.TweenAlpha(ripple, 0, seconds * 0.5f).SetDelay(seconds * 0.4f).SetEase(Ease::OutQuart);
}

void WaterRipples::CreatePadRipple(const SceneObject& pad, float startScale, float endScale,
                                   bool thinRipple) {
  CreateRipple(pad.Position() - Vec3(0, 0.016f, 0), startScale, endScale, 2, thinRipple);
}

void WaterRipples::Update() {
  for (const Touch& touch : Input::Touches()) {
    // A finger that stays down or slides makes no further rings.
    if (touch.Phase != TouchPhase::Began) continue;
    const auto hit = pond_touch::Hit(touch.Position);
    if (hit && hit->Object->Tag == pond_touch::WATER_TAG) CreateRipple(hit->Point, false);
  }
}

}  // namespace perch
