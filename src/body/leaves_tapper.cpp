/*
 * Keeps a map from finger to leaf in step with the touches, by a raycast for each finger that is
 * down. A leaf hears of a finger when it arrives and when it lifts, slides off or moves to another
 * leaf.
 */
#include "body/leaves_tapper.h"

#include "body/tap_sway.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace perch {

void LeavesTapper::Awake() { _camera = BirdCore::Get().GetCameraCore().GetCamera(); }

void LeavesTapper::AddLeaf(TapSway& leaf) {
  leaf.InitCollider();
  _leavesLookup[leaf.GetCollider()] = leaf;
}

void LeavesTapper::LateUpdate() {
  // RemoveRegistered takes the entry out of the map, which is what ends this loop.
  if (Input::Touches().empty()) {
    while (!_registeredHits.empty()) RemoveRegistered(_registeredHits.begin()->first);
  }
  for (const Touch& touch : Input::Touches()) {
    if (touch.Lifted()) {
      RemoveRegistered(touch.FingerId);
    } else {
      CastHit(touch.Position, touch.FingerId);
    }
  }
}

void LeavesTapper::CastHit(Vec2 screenPoint, int finger) {
  const auto hit = Physics::Raycast(_camera->ScreenPointToRay(screenPoint));
  const auto found = hit ? _leavesLookup.find(hit->Collider.Get()) : _leavesLookup.end();
  if (found == _leavesLookup.end() || !found->second) return RemoveRegistered(finger);

  const Ref<TapSway> target = found->second;
  const auto registered = _registeredHits.find(finger);
  // A finger resting on its leaf stops here, so RegisterHit does not raise its event on each
  // frame.
  if (registered != _registeredHits.end() && registered->second == target) return;
  RemoveRegistered(finger);
  _registeredHits[finger] = target;
  target->RegisterHit(finger, screenPoint);
}

void LeavesTapper::RemoveRegistered(int finger) {
  // The handle is empty for a finger that had no leaf.
  const auto registered = _registeredHits.extract(finger);
  if (registered && registered.mapped()) registered.mapped()->RemoveRegisteredHit(finger);
}

}  // namespace perch
