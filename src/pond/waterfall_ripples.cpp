/*
 * Spawns a ring, waits a random time and repeats without end, while each ring grows, fades and
 * destroys itself. A ring outlives the wait, so several overlap: with the defaults, 6 seconds of
 * life against gaps of 1 to 1.8.
 */
#include "pond/waterfall_ripples.h"

#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace perch {

Routine WaterfallRipples::Spread() {
  Object().SetLocalScale({Vec2(Object().LocalScale()), _settings.width});
  co_await EndOfFrame();
  while (true) {
    SpawnRipple();
    co_await Seconds(Random::Range(_settings.minTimeBetweenRips, _settings.maxTimeBetweenRips));
  }
}

void WaterfallRipples::SpawnRipple() {
  SceneObject& ripple = Object().Instantiate("Ripple", _settings.ripple).SetLocalScale(0);
  // The offset and the fade differ from ring to ring, so they are set on a material of the ring's
  // own.
  const MaterialPtr& material = ripple.Get<MaterialRenderer>()->OwnMaterial();
  // Two turns of the one drawing keep the gaps in the rings from lining up.
  material->SetTextureOffset("_MainTex", {Random::Chance(0.5f) ? 0.25f : 0.75f, 0});

  const float seconds = _settings.rippleSpeed;
  tween::Scale(ripple, ripple, _settings.rippleMaxScale, seconds)
      .SetEase(_settings.rippleEase)
      .OnComplete([&ripple] { ripple.Destroy(); });
  // Delay and fade add up to the ring's whole life: of 6 seconds, 1.2 pass first and 4.8 are spent
  // fading.
  material->TweenFloat(ripple, "_Fade", 0, seconds * 0.8f)
      .SetDelay(seconds * 0.2f)
      .SetEase(_settings.rippleEase);
}

}  // namespace perch
