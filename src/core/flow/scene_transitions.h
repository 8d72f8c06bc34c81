#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace perch {

// How something of a scene comes in and goes out. This one takes no time.
class SceneTransitions : public Component {
public:
  virtual Promise<> OpenTransition() { return Promise<>::Resolved(); }
  virtual Promise<> CloseTransition() { return Promise<>::Resolved(); }
};

// Comes in and goes out by fading a group.
class CanvasGroupTransition : public SceneTransitions {
public:
  explicit CanvasGroupTransition(CanvasGroup& group, float seconds = 1, Ease ease = Ease::InOutQuad)
      : _group(group), _seconds(seconds), _ease(ease) {}

  Promise<> OpenTransition() override { return FadeTo(1); }
  Promise<> CloseTransition() override { return FadeTo(0); }

private:
  Promise<> FadeTo(float alpha) {
    return tween::Fade(*this, _group, alpha, _seconds).SetEase(_ease).Completion();
  }

  CanvasGroup& _group;
  float _seconds;
  Ease _ease;
};

// A cover to fade in while something loads. It says when it has been taken away.
class LoadingOverlay : public CanvasGroupTransition {
public:
  static constexpr float FADE_TIME = 0.75f;

  explicit LoadingOverlay(CanvasGroup& fader)
      : CanvasGroupTransition(fader, FADE_TIME, Ease::InOutQuart) {}

  Promise<> Fade(bool in) { return in ? OpenTransition() : CloseTransition(); }

  Event<> EventFadeComplete;

private:
  void OnDestroy() override { EventFadeComplete.Raise(); }
};

}  // namespace perch
