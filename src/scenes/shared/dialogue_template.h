#pragma once

namespace perch {

class SceneObject;

// The dialogue runner with everything that it speaks through. BirdCore makes it once.
void BuildDialogue(SceneObject& root);

}  // namespace perch
