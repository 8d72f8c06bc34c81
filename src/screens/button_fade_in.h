#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

class CanvasGroup;
class UiRect;

// A corner button that slides in from the edge of the screen as it fades in. It keeps the height at
// which it was built. Its object carries a fade group, and `root` is its screen-wide parent.
class ButtonFadeIn : public Component {
public:
  static constexpr float FOCUS_HEIGHT = 290;
  static constexpr float FOCUS_SCALE = 3;

  struct Settings {
    Ease ease = Ease::OutCubic;
    float moveSpeed = 0.4f;
    Vec3 cornerOffset{120, 0, 0};  // From the edge; it also slides out by this much.
    bool topLeft = true;           // On the left edge, else the right.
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
  void Start() override { Initialise(); }
  Routine Initialise();
  void Fade(bool in);
  void FollowEdge();

  Settings _settings;
  Ref<UiRect> _root;
  Ref<CanvasGroup> _canvasGroup;
  Tween _motion;
  Tween _highlight;
  bool _shown = false;
  bool _initialised = false;
};

}  // namespace perch
