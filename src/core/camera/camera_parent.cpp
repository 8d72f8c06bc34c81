/*
 * Puts the shared camera rig under this object on waking and gives it the scene's field of view.
 */
#include "core/camera/camera_parent.h"

#include "core/bird_core.h"
#include "core/camera/camera_core.h"

namespace perch {

void CameraParent::Awake() {
  CameraCore& rig = BirdCore::Get().GetCameraCore();
  rig.AssignParent(Object());
  rig.SetFieldOfView(_settings.fov);
}

}  // namespace perch
