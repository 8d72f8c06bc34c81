#pragma once

#include "engine/scene/component.h"

namespace perch {

// In debug mode, brings the camera close for as long as a finger holds this object's collider.
class CameraZoom : public Component {
public:
  // The position is the camera's, in the world.
  explicit CameraZoom(Vec3 zoomPosition) : _zoomPosition(zoomPosition) {}

private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Zoom(bool in);

  Vec3 _zoomPosition;
  Ref<SceneObject> _camera;
  Vec3 _originalPosition;
  Vec3 _placeOnRig;
  bool _zoomedIn = false;
};

}  // namespace perch
