#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace perch {

// The forerunner of `tween::Value`: a number that runs between two ends, as a routine of any
// component. It reports the start at once, and the exact end last.
struct ComponentExtension {
  static Routine Tween(Component&, float start, float end, float duration,
                       std::function<void(float)> action, Ease ease = Ease::Linear,
                       std::function<void()> onComplete = {}) {
    for (float time = 0; time < duration; time += Time::Delta()) {
      action(glm::mix(start, end, Evaluate(ease, time / duration)));
      co_await NextFrame();
    }
    action(end);
    if (onComplete) onComplete();
  }
};

}  // namespace perch
