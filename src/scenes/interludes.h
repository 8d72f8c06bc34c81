#pragma once

namespace perch {

class SceneObject;

// The two scenes between visits: "Loader" before each, and "Credits" before a new life.
void BuildLoader(SceneObject& scene);
void BuildCredits(SceneObject& scene);
// "Permissions", which asks about the device's location.
void BuildPermissions(SceneObject& scene);

// The canopy and the meadow that frame all three.
void AddInterludeLeaves(SceneObject& parent);

}  // namespace perch
