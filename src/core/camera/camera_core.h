#pragma once

#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

class IrisWipeBlendShape;

// The one camera rig, which serves every scene. It rides on the anchor of the scene that is shown,
// and is taken off before that scene closes.
class CameraCore : public Component {
public:
  CameraCore(Camera& camera, Camera& linesCamera, IrisWipeBlendShape& irisWipe)
      : _camera(camera), _linesCamera(linesCamera), _irisWipe(irisWipe) {}

  Camera& GetCamera() const { return _camera; }
  // Sees what the main camera sees, for drawing outlines.
  Camera& GetLinesCamera() const { return _linesCamera; }
  IrisWipeBlendShape& GetIrisWipe() const { return _irisWipe; }

  void AssignParent(SceneObject& anchor);
  // Takes the rig off its anchor, so that it outlives the scene.
  void Unload();
  // Vertical, in degrees.
  void SetFieldOfView(float fov);

private:
  Camera& _camera;
  Camera& _linesCamera;
  IrisWipeBlendShape& _irisWipe;
};

}  // namespace perch
