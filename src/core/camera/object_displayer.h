#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

// A turntable that swings its object to either side for ever, to show it off.
class ObjectDisplayer : public Component {
public:
  struct Settings {
    float rotation = 30;  // Degrees to each side.
    float speed = 2;      // Seconds for a swing.
    Ease easing = Ease::InOutSine;
  };

  explicit ObjectDisplayer(Settings settings) : _settings(settings) {}

private:
  void Start() override { Swing(Object().LocalEuler()); }

  Routine Swing(Vec3 rest) {
    for (float turn = -_settings.rotation;; turn = -turn) {
      co_await tween::LocalRotate(*this, Object(), rest + Vec3(0, turn, 0), _settings.speed)
          .SetEase(_settings.easing);
    }
  }

  Settings _settings;
};

}  // namespace perch
