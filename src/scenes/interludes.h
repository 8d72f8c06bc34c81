#pragma once

namespace perch {

class SceneObject;

// The two scenes between visits: "Loader" before each, and "Credits" before a new life.
void BuildLoader(SceneObject& scene);
void BuildCredits(SceneObject& scene);

}  // namespace perch
