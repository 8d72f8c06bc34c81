/*
 * Moves the camera rig between scene anchors, resetting its local pose so that it sits exactly on
 * the new anchor.
 */
#include "core/camera/camera_core.h"

#include "engine/render/camera.h"

namespace perch {

void CameraCore::AssignParent(SceneObject& anchor) {
  Object().SetParent(anchor).SetLocalPosition({}).SetLocalEuler({}).SetLocalScale(1);
}

void CameraCore::Unload() { Object().MakePersistent(); }

void CameraCore::SetFieldOfView(float fov) { _camera.FieldOfView = _linesCamera.FieldOfView = fov; }

}  // namespace perch
