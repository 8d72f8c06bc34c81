#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

// A page or a cover that swings about the spine, which is its object's y axis. Sprites show from
// behind too, so it keeps only the face that is towards the camera active.
class BookLeaf : public Component {
public:
  BookLeaf(SceneObject& front, SceneObject& back) : _front(front), _back(back) {}

  // A turned leaf lies to the left of the spine.
  void Lay(bool turned);
  Tween Swing(bool turned, float seconds);

private:
  void LateUpdate() override { ShowNearFace(); }
  void SetAngle(float degrees);
  void ShowNearFace();

  Ref<SceneObject> _front;
  Ref<SceneObject> _back;
  float _angle = 0;
};

}  // namespace perch
