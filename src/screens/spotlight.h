#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace perch {

class CanvasGroup;

// Shows a newly unlocked control, enlarged, at `height` in the middle of its parent. After a second
// it flies to wherever `home` then says, and becomes touchable.
Tween Spotlight(CanvasGroup& control, float height, float scale, std::function<Vec3()> home);

}  // namespace perch
