#pragma once

namespace perch {

class SceneObject;

void BuildCameraRig(SceneObject& rig);
// What runs in every scene.
void BuildCoreComponents(SceneObject& root);

}  // namespace perch
