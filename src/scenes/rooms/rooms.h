#pragma once

namespace perch {

class SceneObject;

// "Galleries": the player's drawings, hung along the inside of a hollow log.
void BuildGallery(SceneObject& root);
// "Poetry": the book of poems, on a stump in a glade of birches.
void BuildPoetry(SceneObject& root);

}  // namespace perch
