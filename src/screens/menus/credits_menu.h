#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

// Leafs through the pages of the credits. An arrow shows while there is a page on its side.
class CreditsMenu : public Component {
public:
  CreditsMenu(std::vector<Ref<SceneObject>> pages, SceneObject& leftArrow, SceneObject& rightArrow)
      : _pages(std::move(pages)), _leftArrow(leftArrow), _rightArrow(rightArrow) {}

  void Reset() { Show(0); }
  void PressedLeft() { Show(_page - 1); }
  void PressedRight() { Show(_page + 1); }

private:
  void Show(int page);

  std::vector<Ref<SceneObject>> _pages;
  SceneObject& _leftArrow;
  SceneObject& _rightArrow;
  int _page = 0;
};

}  // namespace perch
