#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

// The dark foliage in front of the camera, whose round gap opens and closes. It lies over the world
// and under the bird's words. Its weight runs from 0, closed, to 100, open.
//
// A transition takes over from the one that is running, whose promise then stays pending.
class IrisWipeBlendShape : public Component {
public:
  // Each in seconds.
  static constexpr float FADE_SPEED = 1;
  static constexpr float FADE_SPEED_PEAK = 0.5f;
  static constexpr float FADE_SPEED_PEAK_SLOW = 5;
  static constexpr float FADE_SPEED_PEAK_MEDIUM = 3;
  static constexpr float FULL_OPEN_FAST_SPEED = 0.9f;
  static constexpr float SLOW_CLOSE_SPEED = 15;

  struct Settings {
    float targetScale = 100;
    float targetPeekScale = 21;
    float targetTinyPeekScale = 9;
  };

  // The mask is shown until the iris has fully opened.
  IrisWipeBlendShape(Settings settings, SceneObject& mask) : _settings(settings), _mask(mask) {}

  // Closed when on, else open; at once.
  void SetState(bool on);
  Promise<> OpenPeek(bool slow);
  Promise<> OpenPeekMedium();
  Promise<> OpenTiny();
  Promise<> ClosePeek(bool slow);
  Promise<> FullyOpen();
  Promise<> FadeIn();
  Promise<> FadeOut();
  Promise<> FadeOutSlow();

  float Weight() const { return _weight; }
  bool MaskShown() const { return _mask.Active(); }

  // The mask shapes itself on this.
  Event<float> EventWeightChanged;

private:
  Tween Blend(float weight, float seconds, Ease ease);
  Promise<> Open(float seconds, Ease ease, float delay);
  void SetWeight(float weight);

  Settings _settings;
  SceneObject& _mask;
  float _weight = 100;
};

}  // namespace perch
