/*
 * Animates the pad from the state of its LilipadSimple. Three springs chase that state or the last
 * touch, and LateUpdate blends them with a slow sine swell to place the body, shade, flower and
 * petals.
 */
#include "pond/lilipad_bloom.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "pond/lilipad_simple.h"

namespace perch {

void LilipadBloom::Spring::Follow(float target, float stiffness) {
  // The speed is updated first and then moves the value. The factor of 9 damps the swing, so that
  // it dies down.
  Speed += ((target - Value) * stiffness - Speed * 9) * Time::Delta();
  Value += Speed * Time::Delta();
}

void LilipadBloom::Awake() {
  _pad = Object().Get<LilipadSimple>();
  _flowerSize = _parts.Flower->LocalScale().x;
  for (size_t i = 0; i < _parts.Flower->ChildCount(); ++i) {
    // Signed angles let the petals fold towards 0 from both sides: 350 is kept as -10, which a
    // spread of 0.16 brings to -1.6 and not to 56.
    _petalAngles.push_back(DeltaAngle(0, _parts.Flower->Child(i).LocalEuler().z));
  }
  // Starts at its target, so a pad that is already open does not grow its flower on waking.
  _grown.Value = _pad->IsOpen() ? 1 : 0;
  Object().Get<Collider>()->EventPointerDown.Subscribe(*this, [this] { _dip.Speed = 26; });
}

void LilipadBloom::LateUpdate() {
  _grown.Follow(_pad->IsOpen() ? 1 : 0, 40);
  _spread.Follow(_pad->On() ? 1 : 0, 110);
  _dip.Follow(0, 320);
  _pad->On() ? _parts.Notes->Play() : _parts.Notes->Stop();

  // Each pad takes the swell a moment after its neighbour.
  const Vec3 place = Object().LocalPosition();
  const float swell = Time::Now() * 1.3f + place.x * 2 + place.z;
  const float rock = std::sin(swell * 0.7f) * 0.8f + (_pad->IsOpen() ? 0 : _dip.Value * 8);
  _parts.Body->SetLocalPosition({0, 0.02f * std::sin(swell) - 0.05f * _dip.Value, 0})
      .SetLocalEuler({0, 0, rock})
      .SetLocalScale(1 - 0.07f * _dip.Value);
  _parts.Shade->SetLocalScale(glm::mix(Vec3(0.8f, 1, 0.55f), Vec3(1), _grown.Value));

  const float breath = 1 + 0.07f * std::sin(swell * 3);
  const float spread = glm::mix(0.16f, breath, _spread.Value);
  _parts.Flower->SetLocalScale(_flowerSize * _grown.Value * glm::mix(0.62f, 1.f, _spread.Value));
  for (size_t i = 0; i < _petalAngles.size(); ++i) {
    _parts.Flower->Child(i).SetLocalEuler({0, 0, _petalAngles[i] * spread});
  }
}

}  // namespace perch
