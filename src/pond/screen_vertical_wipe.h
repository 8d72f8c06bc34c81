#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

class UiRect;

// A curtain of leaves that slides over the screen and away again when a scene leaves or arrives.
// A scene's builder makes one with AddVerticalWipe.
class ScreenVerticalWipe : public Component {
public:
  static constexpr float FADE_SPEED = 0.5f;

  // The panel travels the height of the root. Its fringes lie beyond the screen while it covers
  // it, so they are shown only while it moves, and their pages need not be loaded before.
  ScreenVerticalWipe(UiRect& root, SceneObject& panel, std::vector<SceneObject*> fringes = {})
      : _root(root), _panel(panel), _fringes(std::move(fringes)) {}

  // Covers the screen when on, else clears it; at once.
  void SetState(bool on);
  // These resolve when the screen is covered, and when the panel has left.
  Promise<> WipeIn(bool fromAbove);
  Promise<> WipeOut(bool toAbove);

  // Whether any of it may be on the screen.
  bool Showing() const { return _panel.Active(); }

private:
  float Away(bool above) const;
  Promise<> Slide(float from, float to);
  void ShowFringes(bool shown);

  UiRect& _root;
  SceneObject& _panel;
  std::vector<SceneObject*> _fringes;
};

}  // namespace perch
