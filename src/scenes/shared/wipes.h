#pragma once

#include "engine/math/math.h"

namespace perch {

class IrisWipeBlendShape;
class SceneObject;
class ScreenVerticalWipe;

// The colour of both wipes and of the scenes between visits, so that one leads into another unseen.
inline Color WipeColour() { return Rgb(0x0e272f); }

// On a canvas of its own, over all but the pause menu. It starts out of the way.
ScreenVerticalWipe& AddVerticalWipe(SceneObject& scene);
// The camera rig has the only one. It starts open.
IrisWipeBlendShape& AddIrisWipe(SceneObject& rig);
// Its forerunner, for the workshop.
IrisWipeBlendShape& AddScaledIrisWipe(SceneObject& scene);

}  // namespace perch
