#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

class CanvasGroup;
class UiRect;

// A corner button that slides in from the edge of the screen as it fades in. It keeps its distance
// from the top. Its object carries a fade group, and `root` is its parent, which fills the screen.
class ButtonFadeIn : public Component {
public:
  static constexpr float FOCUS_HEIGHT = 290;
  static constexpr float FOCUS_SCALE = 3;

  struct Settings {
    Ease ease = Ease::OutCubic;
    float moveSpeed = 0.4f;
    Vec3 cornerOffset{120, 0, 0};  // From the edge; it also slides out by this much.
    float fromTop = 120;
    bool topLeft = true;  // On the left edge, else the right.
  };
  ButtonFadeIn(Settings settings, UiRect& root);

  void FadeIn() { Fade(true); }
  void FadeOut() { Fade(false); }
  // Shows a newly unlocked button large in the middle of the screen, then sends it to its corner.
  void HighlightBig();

  Vec3 GetOnScreenPosition() const;
  Vec3 GetOffScreenPosition() const;

private:
  void Awake() override;
  void LateUpdate() override;
  void Fade(bool in);

  Settings _settings;
  Ref<UiRect> _root;
  Ref<CanvasGroup> _canvasGroup;
  Tween _motion;
  Tween _highlight;
  float _slide = 0;  // From off the screen, 0, to its corner, 1.
};

}  // namespace perch
