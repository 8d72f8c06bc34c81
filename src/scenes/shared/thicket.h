#pragma once

#include "engine/math/math.h"

namespace perch {

class IrisWipeBlendShape;
class SceneObject;

// The leaves that come out of the dark when the iris stays shut, as if the eye grew used to it. A
// passing wipe never shows them. They lie over the mask, round its gap at `centre`, and part with
// it.
void AddThicket(SceneObject& canvas, IrisWipeBlendShape& iris, Vec2 centre);

}  // namespace perch
