/*
 * Fades the halo in and out through its material, and while it is visible keeps it at the head
 * joint, turning slowly.
 */
#include "body/bird_halo.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace perch {
namespace {

constexpr const char* FADE_ID = "_Fade";
constexpr float DEGREES_A_SECOND = 6;

}  // namespace

BirdHalo::BirdHalo(MaterialRenderer& halo, SceneObject& headJoint, Vec3 headOffset)
    : _halo(halo), _headJoint(headJoint), _headOffset(headOffset) {
  halo.SetEnabled(false);
}

void BirdHalo::Toggle(bool enabled, bool fast) {
  if (!_halo) return;
  const MaterialPtr material = _halo->OwnMaterial();
  // Ends a fade still under way, so that two do not drive the same value.
  tween::KillOwnedBy(*this);
  if (enabled) {
    _halo->SetEnabled(true);
    material->SetFloat(FADE_ID, 0);
  }
  // The renderer goes on before fading in, but off only after fading out, or the fade would not be
  // seen.
  material->TweenFloat(*this, FADE_ID, enabled ? 1 : 0, fast ? 1 : 3)
      .SetEase(Ease::InOutQuad)
      .OnComplete([this, enabled] { _halo->SetEnabled(enabled); });
}

void BirdHalo::LateUpdate() {
  if (!_halo || !_halo->Enabled() || !_headJoint) return;
  // Six degrees a second make a full turn in a minute.
  Object()
      .SetPosition(_headJoint->Position() + _headOffset)
      .SetLocalEuler({Time::Now() * DEGREES_A_SECOND, 0, 0});
}

}  // namespace perch
