/*
 * Shrinks a control from an enlarged start to its home in one tween, asking for the home again at
 * every step so that a layout change on the way is followed.
 */
#include "screens/spotlight.h"

#include "engine/ui/canvas_group.h"

namespace perch {

Tween Spotlight(CanvasGroup& control, float height, float scale, std::function<Vec3()> home) {
  const auto place = [=, &control](float t) {
    control.Object()
        .SetLocalPosition(Lerp(Vec3(0, height, 0), home(), t))
        .SetLocalScale(Lerp(Vec3(scale, scale, 1), Vec3(1), t));
  };
  // Older tweens on either target would go on fighting this one for the same values.
  tween::Kill(control.Object());
  tween::Kill(control);
  control.Alpha = 1;
  // Puts the control in its start pose at once, since the tween waits a second.
  place(0);
  return tween::Custom(control, 0.6f, {}, place)
      .SetDelay(1)
      .SetEase(Ease::InOutQuart)
      .OnComplete([&control] { control.SetTouchable(true); });
}

}  // namespace perch
