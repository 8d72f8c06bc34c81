/*
 * Tweens the shared camera between its place at Awake and the zoom position. A press on the
 * collider zooms in, and lifting the finger anywhere zooms out.
 */
#include "prototypes/motion/camera_zoom.h"

#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace perch {

void CameraZoom::Awake() {
  _camera = BirdCore::Get().GetCameraCore().GetCamera().Object();
  _originalPosition = _camera->Position();
  // Kept beside the world position because the tween back needs the world one, and OnDestroy the
  // one on the rig.
  _placeOnRig = _camera->LocalPosition();
  Object().Get<Collider>()->EventPointerDown.Subscribe(*this, [this] { Zoom(true); });
}

void CameraZoom::Update() {
  const Touch* finger = Input::FindTouch(0);
  if (finger && finger->Lifted()) Zoom(false);
}

// The rig goes on to the next scene, so it must not be left zoomed.
void CameraZoom::OnDestroy() {
  if (_camera) _camera->SetLocalPosition(_placeOnRig);
}

void CameraZoom::Zoom(bool in) {
  // Lifts that follow no zoom end here too.
  if (!BirdCore::Get().DebugMode || _zoomedIn == in) return;
  _zoomedIn = in;
  // A running glide has to stop first, or two tweens would pull at the camera.
  tween::Kill(*_camera);
  tween::Move(*this, *_camera, in ? _zoomPosition : _originalPosition, in ? 1.5f : 1)
      .SetEase(Ease::InOutQuad);
}

}  // namespace perch
